/*
 * Decides once a frame, in LateUpdate, whether the laser burns, and blends the hand layer to
 * match. The eyes button leads to zapniOci, which checks the character's state and energy, pays
 * for the frame, turns the body and shows the beam; vypniOci undoes the showing. Two flags carry
 * the state between frames: ociZaply says that the laser is on, min that it may be switched on.
 */
#include "game/player/powers/LaserEyesController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/core/health/EnergyScript.h"
#include "game/core/health/Health.h"
#include "game/core/input/InputUtils.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/modules/ClimbController.h"
#include "game/player/modules/RopeController.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/motor/PlayerController.h"
#include "game/player/ragdoll/RagdollHelper.h"

namespace game {

namespace {
// The gap between the two limits stops flicker at low energy. At 0.04 the laser goes off and is
// disarmed, at 0.1 it still refuses, and from 0.2 it can start again.
constexpr float EmptyEnergy = 0.05f;
constexpr float RearmEnergy = 0.2f;
// Per second, of the laser-hand layer weight.
constexpr float HandBlendSpeed = 7.0f;

float CurrentEnergy(EnergyScript* energy) {
    return energy ? energy->GetCurrentEnergy() : 0.0f;
}
}  // namespace

void LaserEyesController::Describe(engine::TypeBuilder<LaserEyesController>& t) {
    engine::Field(t, "laserFiresFromHand", &LaserEyesController::laserFiresFromHand);
    engine::Field(t, "laser", &LaserEyesController::laser);
    engine::Field(t, "partiklyObj", &LaserEyesController::partiklyObj);
}

void LaserEyesController::Start() {
    FindParts();
}

void LaserEyesController::FindParts() {
    // The search runs once, from whichever of Start, LateUpdate or zapniOci comes first, so a part
    // added later is not picked up.
    if (found)
        return;
    found = true;
    virtualTarget = ServiceLocator::GetGameObject(Tags::VirtualTarget);
    health = GetComponent<Health>();
    ragdollHelper = GetComponent<RagdollHelper>();
    // The character's own energy; a scene service only for an owner without one.
    energy = GetComponent<EnergyScript>();
    if (!energy)
        energy = ServiceLocator::Get<EnergyScript>();
    animator = GetComponent<PlayerAnimatorHandler>();
    climbController = GetComponent<ClimbController>();
    ropeController = GetComponent<RopeController>();
    playerController = GetComponent<PlayerController>();
}

void LaserEyesController::BlendHand(float weight) {
    if (!animator)
        return;
    animator->SetLaserHandLayerWeight(weight);
    animator->SetIdleBlend(weight);
}

void LaserEyesController::LateUpdate() {
    FindParts();
    const float dt = engine::Time::deltaTime();
    const float weight = animator ? animator->LaserHandLayerWeight() : 0.0f;
    // Without control no button is read, and the hand layer drops to zero at once instead of
    // blending.
    if (playerController && !playerController->controlled) {
        if (laserFiresFromHand)
            BlendHand(0.0f);
        return;
    }
    // While Attack is held without the eyes button neither call is made, so a laser that another
    // caller started through zapniOci is not cut off here.
    if (InputUtils::Eyes.IsPressed())
        zapniOci();
    else if (!InputUtils::Attack.IsPressed())
        vypniOci();

    if (ociZaply) {
        // At 0.02 seconds a frame the weight moves by 0.14, so a full blend takes about a seventh
        // of a second.
        if (laserFiresFromHand)
            BlendHand(std::clamp(weight + HandBlendSpeed * dt, 0.0f, 1.0f));
    } else {
        if (laserFiresFromHand)
            BlendHand(std::clamp(weight - HandBlendSpeed * dt, 0.0f, 1.0f));
        if (CurrentEnergy(energy.get()) >= RearmEnergy)
            min = true;
    }
}

void LaserEyesController::zapniOci() {
    FindParts();
    if ((playerController && playerController->UseVehicle()) ||
        (climbController && climbController->Running()) || (ropeController && ropeController->Running()))
        return;
    if (CurrentEnergy(energy.get()) < EmptyEnergy) {
        vypniOci();
        min = false;
        return;
    }
    if (!min)
        return;
    // The pointer cannot be null here: a missing energy counts as 0, which is below EmptyEnergy
    // and has returned above.
    energy->ConsumeLaserEnergy(engine::Time::deltaTime());
    if (virtualTarget) {
        const engine::Vector3 aim = virtualTarget->transform()->position();
        // The height is removed so that the body only turns about the vertical axis, while the
        // beam looks at the real point. For a target at offset (3, 2, 4) the body faces (3, 0, 4).
        engine::Vector3 flat = aim - transform()->position();
        flat.y = 0.0f;
        if (flat.magnitude() > engine::Vector3::kEpsilon)
            transform()->SetRotation(engine::Quaternion::LookRotation(flat));
        if (laser)
            laser->transform()->LookAt(aim);
    }
    ociZaply = true;
    if (laser) {
        laser->SetActive(true);
        auto* sound = laser->GetComponentInChildren<engine::AudioSource>(true);
        // This runs every frame while the laser is held, and a plain Play would start the sound
        // over each time.
        if (sound && !sound->isPlaying())
            sound->Play();
    }
    if (health && (health->Dead() || (ragdollHelper && ragdollHelper->Ragdolled())))
        vypniOci();
}

void LaserEyesController::vypniOci() {
    ociZaply = false;
    if (!laser)
        return;
    if (auto* sound = laser->GetComponentInChildren<engine::AudioSource>(true))
        sound->Stop();
    laser->SetActive(false);
}

void LaserEyesController::partikly() {
    if (partiklyObj)
        partiklyObj->SetActive(true);
}

void LaserEyesController::vypniPartikly() {
    if (partiklyObj)
        partiklyObj->SetActive(false);
}

}  // namespace game
