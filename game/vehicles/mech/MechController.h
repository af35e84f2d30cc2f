// MechController: moves the walking mech. The stick (Move, kept for 0.25 s) walks the legs where it
// points relative to the cabin (the player's mech) or turns them (the AI's, which its navigation agent
// moves); an active technology takes the movement over. It plays footsteps, probes the ground under its
// box and fires its shock wave when it lands. The mech panel reads its technology and IsFlying.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Rigidbody;
}  // namespace engine

namespace game {

class Ability;
class Health;
class MechCabinRotator;
class MechSounds;
class MechTechnology;

class MechController : public engine::MonoBehaviour {
public:
    static constexpr float MoveHold = 0.25f;
    static constexpr int HitBufferSize = 128;

    float RunThreshold = 0.5f;
    float MaxForwardSpeed = 7.0f;
    float RotationSpeed = 80.0f;
    float WalkSoundInterval = 0.5f;
    float RunSoundInteval = 0.8f;
    engine::Ref<engine::GameObject> AbilityShockWavePrefab;
    engine::Ref<engine::GameObject> FallingEffect;
    engine::Bounds BoxCast{engine::Vector3::zero, engine::Vector3(1.5f, 0.1f, 1.5f)};

    bool IsActive() const { return isActive; }
    void SetIsActive(bool active);
    bool IsAI() const { return navMeshAgent != nullptr; }
    MechTechnology* Technology() const { return technology.get(); }
    bool IsTechnologyActive() const;
    bool CanFly() const;
    bool IsFlying() const;
    // Ground within 3 m below, at most 1 m under the mech.
    bool IsGrounded();
    MechSounds* Sounds() const { return sounds.get(); }
    MechCabinRotator* Cabine() const { return cabin.get(); }
    engine::Animator* GetAnimator() const { return animator.get(); }
    Ability* ShockWave() const { return shockWave.get(); }
    engine::Vector2 CurrentMove() const { return move; }

    // Ignored while dead; longer sticks are cut to length 1.
    void Move(const engine::Vector2& stick);
    void ToggleTechnology();
    void MoveUp();
    void MoveDown();
    // Ground within 5 m below and the mech at most 1 m above it: fires the shock wave there.
    bool TryLand();
    void ActivateShockwave(const engine::Vector3& position);
    void SetActiveFallingEffect(bool isActive);
    // Where the stick points, relative to the cabin and level; turns the legs that way.
    engine::Vector3 MoveAccordingToCameraDiraction(float deltaTime);
    // The nearest ground point under the mech's probe box within the distance, if any.
    std::optional<engine::Vector3> GetGroundHit(float raycastDistance);

    void Awake() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<MechController>& t);

private:
    void Movement(float step);
    void Footsteps(float step, float speed, bool running);
    // Turns the legs while the cabin keeps its world rotation.
    void TurnLegs(const engine::Quaternion& rotation);

    // Collaborators found at creation
    engine::Ref<engine::Animator> animator;
    engine::Ref<MechSounds> sounds;
    engine::Ref<Health> health;
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<MechTechnology> technology;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<MechCabinRotator> cabin;
    engine::Ref<Ability> shockWave;
    int groundMask = 0;
    std::vector<engine::RaycastHit> hits = std::vector<engine::RaycastHit>(HitBufferSize);

    // Runtime state
    engine::Vector2 move;
    float cleanTimer = 0.0f;
    float nextStepTime = 0.0f;
    bool isActive = false;
};

}  // namespace game
