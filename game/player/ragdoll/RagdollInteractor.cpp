/*
 * Drives one character's falls and recoveries from two sides. Physics contacts go through
 * OnContact, which picks the damage and hands it to Knock; Update polls health, drops the dead and
 * lifts the living once standUpTimer is done. Both act through ragdollHelper, whose event comes
 * back to OnRaggdolled and starts that timer. Awake has to run first, since it fills the
 * references that the other methods test for null.
 */
#include "game/player/ragdoll/RagdollInteractor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/health/WhoIs.h"
#include "game/core/health/WhoIsEntities.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/Tags.h"
#include "game/player/melee/HitHandler.h"
#include "game/player/modules/GlideController.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/ragdoll/RagdollHelper.h"

namespace game {

using CustomUnityExtensions::GetComponentSafe;

// Copies just the two described fields; the references, the timer and the scream flag start at
// their defaults, and Awake has to find the components anew.
RagdollInteractor::RagdollInteractor(const RagdollInteractor& other)
    : engine::MonoBehaviour(other),
      deathSoundClips(other.deathSoundClips),
      standUpBlocked(other.standUpBlocked) {}

void RagdollInteractor::Describe(engine::TypeBuilder<RagdollInteractor>& t) {
    engine::Field(t, "deathSoundClips", &RagdollInteractor::deathSoundClips);
    engine::Field(t, "standUpBlocked", &RagdollInteractor::standUpBlocked);
}

void RagdollInteractor::Awake() {
    engine::GameObject* o = gameObject();
    animatorHandler = GetComponentSafe<PlayerAnimatorHandler>(o);
    ragdollHelper = GetComponentSafe<RagdollHelper>(o);
    health = GetComponentSafe<Health>(o);
    hitHandler = GetComponentSafe<HitHandler>(o);
    mainRigidbody = GetComponentSafe<engine::Rigidbody>(o);
    engine::Animator* animator = animatorHandler ? animatorHandler->Animator() : nullptr;
    engine::Transform* hips = animator ? animator->GetBoneTransform(engine::HumanBodyBones::Hips) : nullptr;
    hipsRigidbody = hips ? GetComponentSafe<engine::Rigidbody>(hips->gameObject()) : nullptr;
    audioSource = GetComponentSafe<engine::AudioSource>(o);
    isPlayer = o->CompareTag(Tags::Player);
    // An NPC looks the player up this once; if there is none yet, playerGlideController stays null
    // and glideCrash is false in its later contacts.
    if (isPlayer) {
        playerGlideController = o->GetComponent<GlideController>();
    } else if (engine::GameObject* player = engine::GameObject::FindWithTag(Tags::Player)) {
        playerGlideController = player->GetComponent<GlideController>();
    }
    if (ragdollHelper)
        ragdollHelper->OnRaggdolled.Add(this, &RagdollInteractor::OnRaggdolled);
    if (audioSource && !deathSoundClips.empty())
        audioSource->SetClip(deathSoundClips[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(deathSoundClips.size())))]);
}

// Lets the character scream again at a death after it is re-enabled.
void RagdollInteractor::OnDisable() {
    scream = false;
}

void RagdollInteractor::OnDestroy() {
    if (ragdollHelper)
        ragdollHelper->OnRaggdolled.Remove(this, &RagdollInteractor::OnRaggdolled);
}

void RagdollInteractor::OnRaggdolled(bool ragdolled) {
    if (ragdolled && health && !health->Dead())
        standUpTimer.Run(2.0f);
}

void RagdollInteractor::Update() {
    if (!ragdollHelper || !health)
        return;
    if (health->Dead()) {
        if (!hitHandler || !hitHandler->WillRagdoll())
            ragdollHelper->SetRagdolled(true);
        PlayScream();
        // Leaving here keeps a corpse down even when standUpTimer was started before the death.
        return;
    }
    if (standUpBlocked)
        return;
    // A finished timer is handled in steps: end the ragdoll, wait while StandingUp holds, then
    // stop the timer.
    if (standUpTimer.Done()) {
        if (ragdollHelper->Ragdolled())
            ragdollHelper->SetRagdolled(false);
        else if (!ragdollHelper->StandingUp())
            standUpTimer.Stop();
    }
    // Catches a body that is down with no timer running, for example after ResetStates stopped it,
    // so that it still gets up.
    if (!standUpTimer.Running() && ragdollHelper->Ragdolled())
        standUpTimer.Run(2.0f);
}

void RagdollInteractor::PlayScream() {
    // While the source is busy the scream flag stays clear, so a later Update tries again.
    if (scream || !audioSource || audioSource->isPlaying())
        return;
    scream = true;
    audioSource->Play();
}

void RagdollInteractor::OnContact(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other || !ragdollHelper || !health)
        return;
    const bool smallVehicle = other->CompareTag(Tags::Bicycle) || other->CompareTag(Tags::Gyroboard) ||
                              other->CompareTag(Tags::Skateboard);
    const bool glideCrash = playerGlideController && playerGlideController->Crashable();
    if (smallVehicle || other->CompareTag(Tags::Vehicle)) {
        engine::Rigidbody* body = collision.rigidbody();
        // Metres per second to km/h: 5 m/s gives 18 and is ignored, 6 m/s gives 21.6 and counts.
        // Without a rigidbody the speed is 0. A player in a crashable glide skips this limit.
        const float speed = body ? body->velocity().magnitude() * 3.6f : 0.0f;
        if (speed <= 20.0f && !(isPlayer && glideCrash))
            return;
        // A car at 15 m/s, or 54 km/h, falls in the middle band and deals 60; a bicycle deals 15
        // at whatever speed got it this far.
        const float damage = smallVehicle ? 15.0f : speed < 45.0f ? 40.0f : speed < 65.0f ? 60.0f : 100.0f;
        Knock(damage, DamageTypes::HitByVehicle, other, smallVehicle ? 0.5f : 0.8f);
        return;
    }
    // A glide crash: the gliding player into an NPC, seen from either side.
    if (!glideCrash)
        return;
    if ((!isPlayer && WhoIs::CompareCollision(collision, WhoIs::Entities().Player)) ||
        (isPlayer && WhoIs::CompareCollision(collision, WhoIs::Entities().Enemy)))
        Knock(15.0f, DamageTypes::GlideCrash, other, 0.5f);
}

void RagdollInteractor::Knock(float damage, int damageType, engine::GameObject* other, float velocityBlend) {
    // OnCollisionStay repeats the contact, so without this test one crash would hurt again and
    // again while the bodies touch.
    if (ragdollHelper->Ragdolled() || ragdollHelper->StandingUp())
        return;
    const engine::Vector3 own = mainRigidbody ? mainRigidbody->velocity() : engine::Vector3::zero;
    engine::Rigidbody* otherBody = other->GetComponent<engine::Rigidbody>();
    const engine::Vector3 theirs = otherBody ? otherBody->velocity() : engine::Vector3::zero;
    // The calls below can end in this component's destruction, so the Ref is tested after each one
    // before a member is touched.
    engine::Ref<RagdollInteractor> self = this;
    ragdollHelper->SetRagdolled(true);
    if (!self)
        return;
    health->ApplyDamage(damage, damageType, other);
    if (!self || !ragdollHelper)
        return;
    // Along one axis, own 4, theirs 10 and a blend of 0.8 give 4 + 0.8 * 6 = 8.8.
    ragdollHelper->SetRagdollVelocity(engine::Vector3::Lerp(own, theirs, velocityBlend));
    if (audioSource && !audioSource->isPlaying())
        audioSource->Play();
}

void RagdollInteractor::ResetStates() {
    standUpTimer.Stop();
    standUpBlocked = false;
}

}  // namespace game
