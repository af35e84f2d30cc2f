// RopeController: the player's grappling rope. Shot at a wall, the ground, a tank or a distant car it pulls
// the player to the point it hit, head first (pull-to-rope); shot at a person or a near vehicle it pulls
// that to the player (pull-rope): a person is ragdolled and dragged, a rider is torn off, a car's driver
// thrown out and the car flung. A pull that ends at a climbable wall hands the player to the climb. The
// rope is a line from the hand to the target; the player's controller starts it and calls its per-frame
// step, and its own physics step moves the player or the pulled body.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/services/DurationTimer.h"
#include "game/player/motor/ICharacterModule.h"

namespace engine {
class AudioSource;
class LineRenderer;
class Rigidbody;
}  // namespace engine

namespace game {

class CharacterRotator;
class Health;
class PlayerAnimatorHandler;
class RagdollHelper;
class VirtualTarget;
class RopePullCurve;

// What a rope step reports: the pull reached a climbable wall, and the hit the rope was shot at; set only
// in the frame in which such a pull ends.
struct RopeControlResult {
    bool targetReached = false;
    engine::RaycastHit hit;
};

class RopeController : public engine::MonoBehaviour, public ICharacterModule {
public:
    // Metres per second of the player in the pull-to-rope phase (read by the speed streaks).
    float pullToRopeSpeed = 0.0f;
    float pullHumanSpeed = 30.0f;
    float pullStreetVehicleSpeed = 10.0f;
    engine::Ref<RopePullCurve> pullCurve;
    // The longest rope, metres.
    float maxTargetDistance = 60.0f;
    engine::Ref<engine::AudioSource> ropeAudioSource;
    std::vector<std::shared_ptr<engine::AudioClip>> ropeClips;
    // The hand end of the rope, the head, the middle of the body.
    engine::Ref<engine::Transform> ropeOuterPosition;
    engine::Ref<engine::Transform> headPosition;
    engine::Ref<engine::Transform> bodyCenter;
    // Degrees per second of the rope's own body turning.
    float rotationSpeed = 100.0f;
    // Where the speed streaks point (read by the speed streaks).
    engine::Vector3 particleDir;

    void Awake() override;
    void FixedUpdate() override;

    void Run() override;
    bool Running() override;
    void Stop() override;
    // Starts the rope towards the hit.
    virtual void Run(const engine::RaycastHit& hit);
    // The crosshair's current hit, when it hits something within reach.
    virtual bool TryFindTargetPosition(engine::RaycastHit& hit);
    // The rope is turning the body (after it started or ended); the climb holds still meanwhile.
    virtual bool FixingRotation() const { return fixingRotation; }
    // The frame's rope button; climbEnabled: a climb may take over where the rope lands.
    virtual RopeControlResult Control(bool ropeDown, bool climbEnabled);

    float PullRopeStopDistance() const { return pullRopeStopDistance; }
    engine::Transform* PulledBody() const { return pullingBoneTransform.get(); }

    static void Describe(engine::TypeBuilder<RopeController>& t);

private:
    RagdollHelper* StreetVehicleStart(engine::GameObject* vehicle);
    RagdollHelper* VehicleStart(engine::GameObject* vehicle);
    void SetLinePoint(int index, const engine::Vector3& point);
    void TurnBody(float deltaTime);
    // Lifts the body onto the surface under it when its feet went below it.
    void KeepFeetAboveGround();

    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<PlayerAnimatorHandler> animatorHandler;
    engine::Ref<RagdollHelper> ragdollHelper;
    engine::Ref<CharacterRotator> characterRotator;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<Health> health;
    engine::Ref<VirtualTarget> virtualTarget;

    // Runtime state
    engine::RaycastHit hit;
    engine::Ref<engine::Transform> pullingBoneTransform;
    engine::Ref<engine::Rigidbody> pullingBoneRigidbody;
    float pullRopeStopDistance = 0.0f;
    float pullRopeSpeed = 0.0f;
    bool fixRotationAroundHead = false;
    bool fixingRotation = false;
    engine::Quaternion beforeRunRotation = engine::Quaternion::identity;
    engine::Quaternion targetRotation = engine::Quaternion::identity;
    engine::Ref<engine::Transform> rotationPoint;
    DurationTimer rotationDelayTimer;
    DurationTimer fakePullTimer;
    float t = 0.0f;
    float distance = 0.0f;
};

}  // namespace game
