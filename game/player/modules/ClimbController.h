// ClimbController: runs the player up and across climbable walls (colliders on the climbable layer). While
// it climbs, gravity is off, the capsule is shorter, and the body moves along its own up axis, rolled on
// the wall so that the head points where the stick points and turned to follow the wall around corners.
// It ends at a ledge (stand-up), when the wall is lost (turn upright in the air, or a flip when upside
// down), at an obstacle above the head, when the wall turns into a floor or ceiling, or in a "notClimb"
// zone. Four forward rays and the contacts with climbable colliders sense the wall.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/core/services/DurationTimer.h"
#include "game/core/services/TriggerMonitor.h"
#include "game/player/modules/ClimbColliderResizer.h"
#include "game/player/motor/ICharacterModule.h"

namespace engine {
class RaycastHit;
class Rigidbody;
}  // namespace engine

namespace game {

class PlayerAnimatorHandler;
class CharacterControl;
class CharacterRotator;
class ClimbRaycasts;
class RopeController;

class ClimbController : public engine::MonoBehaviour, public ICharacterModule {
public:
    // Metres per second at full stick.
    float moveSpeed = 1.0f;
    // The push into the wall.
    float forwardForce = 1000.0f;
    // Degrees per second of turning on the wall.
    float rotationSpeed = 360.0f;
    // Pivots on the character (bodyCenter: the middle of the body, which the orbit camera follows too).
    engine::Ref<engine::Transform> bodyCenter;
    engine::Ref<engine::Transform> frontRotationPoint;
    engine::Ref<engine::Transform> backRotationPoint;
    engine::Ref<engine::Transform> standUpRotationPoint;
    // Metres per second of capsule height change.
    float colliderShrinkSpeed = 1.0f;
    float colliderFlipGrowSpeed = 1.0f;
    float colliderStandUpSpeed = 1.0f;
    float colliderCommonGrowSpeed = 1.0f;

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void Run() override;
    bool Running() override;
    void Stop() override;
    // Stops with the fast exit animation.
    virtual void FastStop();
    // Not inside a "notClimb" zone.
    virtual bool Runnable() { return !notClimb; }
    // The top or the bottom ray hits a climbable collider.
    virtual bool HittingWall();
    // Starts climbing on a wall that the rope reached: the climb holds on for a while before the rays see it.
    virtual void RunForced(const engine::RaycastHit& hit);
    // The physics step, called in every physics step whether climbing or not.
    virtual void Control(float horizontal, float vertical);

    const ClimbColliderResizer& Resizer() const { return resizer; }
    bool NotClimb() const { return notClimb; }

    static void Describe(engine::TypeBuilder<ClimbController>& t);

private:
    engine::Vector3 WallNormal();
    engine::Vector3 JudgeNormal(const engine::Vector3& normal);
    void RotateOnWall(const engine::Vector3& normal, bool towardEdge);
    void UpdateFrontNormal();
    engine::Quaternion UprightRotation() const;
    void OnContact(engine::Collider* collider);

    engine::Ref<PlayerAnimatorHandler> animatorHandler;
    engine::Ref<CharacterControl> characterControl;
    engine::Ref<CharacterRotator> characterRotator;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<ClimbRaycasts> raycasts;
    engine::Ref<RopeController> ropeController;

    // Runtime state
    ClimbColliderResizer resizer;
    TriggerMonitor wallTrigger;
    engine::Vector2 lastInput;
    DurationTimer forcedRunTimer;
    DurationTimer standUpTimer;
    DurationTimer cacheNormalTimer;
    DurationTimer recentInputTimer;
    engine::Vector3 cachedNormal;
    bool fastStop = false;
    bool notClimb = false;
    engine::Vector3 lastKnownFrontNormal;
};

}  // namespace game
