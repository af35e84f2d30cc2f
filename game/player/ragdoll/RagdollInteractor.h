// RagdollInteractor: decides when a human falls and when it gets up. A dead character goes limp (unless its
// hit reaction will do it) and screams once; a character hit by a vehicle faster than 20 km/h, or crashed
// into while gliding, falls and is hurt; an alive character stands up 2 s after it fell unless
// standUpBlocked holds it down.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "game/core/services/DurationTimer.h"
#include "game/core/services/IResetable.h"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace game {

class GlideController;
class Health;
class HitHandler;
class PlayerAnimatorHandler;
class RagdollHelper;

class RagdollInteractor : public engine::MonoBehaviour, public IResetable {
public:
    RagdollInteractor() = default;
    RagdollInteractor(const RagdollInteractor& other);

    std::vector<std::shared_ptr<engine::AudioClip>> deathSoundClips;
    // While set the character stays down (an arrest, a sticky rocket).
    bool standUpBlocked = false;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override { OnContact(collision); }
    void OnCollisionStay(const engine::Collision& collision) override { OnContact(collision); }

    void ResetStates() override;

    static void Describe(engine::TypeBuilder<RagdollInteractor>& t);

private:
    void OnRaggdolled(bool ragdolled);
    void OnContact(const engine::Collision& collision);
    // Falls with damage and the limbs' velocity drawn towards the other body's; nothing while already down.
    void Knock(float damage, int damageType, engine::GameObject* other, float velocityBlend);
    void PlayScream();

    // Runtime state
    engine::Ref<PlayerAnimatorHandler> animatorHandler;
    engine::Ref<RagdollHelper> ragdollHelper;
    engine::Ref<Health> health;
    engine::Ref<HitHandler> hitHandler;
    engine::Ref<engine::Rigidbody> mainRigidbody;
    engine::Ref<engine::Rigidbody> hipsRigidbody;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<GlideController> playerGlideController;
    bool isPlayer = false;
    DurationTimer standUpTimer;
    bool scream = false;
};

}  // namespace game
