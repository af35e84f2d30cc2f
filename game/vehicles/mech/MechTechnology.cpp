/*
 * Wraps a technology's virtual hooks in fixed steps: Initialize stores the controller and its
 * effects source, then calls OnInitialize, while Activate and Deactivate call their hook and then
 * play an optional one-shot sound. Neither checks CanActivate, so the caller has to.
 */
#include "game/vehicles/mech/MechTechnology.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Field.h"
#include "game/vehicles/mech/MechController.h"
#include "game/vehicles/mech/MechSounds.h"

namespace game {

void MechTechnology::Describe(engine::TypeBuilder<MechTechnology>& t) {
    engine::Field(t, "m_MaxForwardSpeed", &MechTechnology::m_MaxForwardSpeed);
    engine::Field(t, "m_MaxBackwardSpeed", &MechTechnology::m_MaxBackwardSpeed);
    engine::Field(t, "activationSound", &MechTechnology::activationSound);
    engine::Field(t, "deactivationSound", &MechTechnology::deactivationSound);
}

void MechTechnology::Initialize(MechController* controller) {
    mechController = controller;
    if (controller && controller->Sounds())
        audioSource = controller->Sounds()->Effects;
    // Must follow the assignment of mechController, which MechRoller's override reads to find its
    // sounds.
    OnInitialize();
    isInitialized = true;
}

void MechTechnology::Activate() {
    OnActivate();
    if (audioSource && activationSound)
        audioSource->PlayOneShot(activationSound);
}

void MechTechnology::Deactivate() {
    OnDeactivate();
    if (audioSource && deactivationSound)
        audioSource->PlayOneShot(deactivationSound);
}

// Null until Initialize has been given a controller, so callers test the result.
engine::Animator* MechTechnology::Animator() const {
    return mechController ? mechController->GetAnimator() : nullptr;
}

}  // namespace game
