/*
 * The dumpster's state is a set of flags, and one-shot timers that Update polls carry out the
 * delayed half of each action. A lift runs from StartLift to EndLif, with the drain sound and
 * effects fired in between; Collect empties the dumpster and starts the refill wait.
 * ActivatePhysic turns it into a loose rigid body until DumpsterController calls DeactivatePhysic.
 * Awake must run while the dumpster still stands at its place, because the parent and pose it
 * records are what the later resets return to.
 */
#include "game/traffic/garbage/ContainerParameters.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/physics/Rigidbody.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/garbage/AIPointController.h"
#include "game/traffic/garbage/DumpsterController.h"
#include "game/traffic/garbage/GarbageSettings.h"

namespace game {

void ContainerParameters::Describe(engine::TypeBuilder<ContainerParameters>& t) {
    engine::Field(t, "MainCollider", &ContainerParameters::MainCollider);
    engine::Field(t, "Colliders", &ContainerParameters::Colliders);
    engine::Field(t, "garbageTruckDetector", &ContainerParameters::garbageTruckDetector);
    engine::Field(t, "contactCollider", &ContainerParameters::contactCollider);
    engine::Field(t, "effects", &ContainerParameters::effects);
    engine::Field(t, "stinkEffect", &ContainerParameters::stinkEffect);
    engine::Field(t, "leftDoor", &ContainerParameters::leftDoor);
    engine::Field(t, "rightDoor", &ContainerParameters::rightDoor);
    engine::Field(t, "leftPulsingLine", &ContainerParameters::leftPulsingLine);
    engine::Field(t, "rightPulsingLine", &ContainerParameters::rightPulsingLine);
}

void ContainerParameters::Awake() {
    isFull = true;
    collected = false;
    myDefaultParent = transform()->parent();
    myDefaultPosition = transform()->position();
    myDefaultRotation = transform()->rotation();
    myCollider = GetComponent<engine::BoxCollider>();
    animator = GetComponentInChildren<engine::Animator>(true);
    SetAnimatorEnabled(false);
    audioSource = GetComponent<engine::AudioSource>();
    dumpsterController = GetComponentInParent<DumpsterController>(true);
    aiPointController = GetComponentInChildren<AIPointController>(true);
    // Door poses are kept in local space, so Reset can close the doors wherever the dumpster has
    // been carried.
    if (leftDoor) {
        defaultLeftDoorPosition = leftDoor->transform()->localPosition();
        defaultLeftDoorRotation = leftDoor->transform()->localRotation();
    }
    if (rightDoor) {
        defaultRightDoorPosition = rightDoor->transform()->localPosition();
        defaultRightDoorRotation = rightDoor->transform()->localRotation();
    }
    StopStink(true);
}

void ContainerParameters::SetAnimatorEnabled(bool enabled) {
    if (animator)
        animator->SetEnabled(enabled);
}

void ContainerParameters::PlayState(const char* state) {
    // A disabled animator ignores the request, so a state change takes effect only when the
    // animator was enabled beforehand.
    if (animator && animator->enabled())
        animator->Play(state);
}

void ContainerParameters::ShowLines(bool shown) {
    if (leftPulsingLine)
        leftPulsingLine->SetActive(shown);
    if (rightPulsingLine)
        rightPulsingLine->SetActive(shown);
}

void ContainerParameters::StopStink(bool hide) {
    if (!stinkEffect)
        return;
    stinkEffect->Stop();
    // Without hiding, the effect's object stays active after the stop, as at the start of a lift.
    if (hide)
        stinkEffect->gameObject()->SetActive(false);
}

void ContainerParameters::SetAsMissionDumpster() {
    // The reservation makes CheckAI report the dumpster as taken for as long as the job wants it.
    if (aiPointController)
        aiPointController->SetIsFull(true);
    SetBlinking();
    // Set even when SetBlinking returned early because a truck is lifting the dumpster.
    inMission = true;
}

void ContainerParameters::SetBlinking() {
    if (inLift)
        return;
    SetAnimatorEnabled(true);
    PlayState(GarbageSettings::DumpsterBlinkingAnimationName);
    if (stinkEffect) {
        stinkEffect->gameObject()->SetActive(true);
        stinkEffect->Play();
    }
    ShowLines(true);
    maxBlinkingTimer.Run(GarbageSettings::TimeToNextDumpsterInSeconds);
    // A Reset just before this leaves animatorEnableTimer pending, which would switch the animator
    // off after 0.1 s. Replaying the blinking state at 0.2 s turns it on again.
    blinkingTimer.Run(0.2f);
}

void ContainerParameters::DeactivateMissionDumpster() {
    inMission = false;
    ClearAIPoint();
    PlayState(GarbageSettings::DumpsterDefaultAnimationName);
    SetAnimatorEnabled(false);
    StopStink(true);
    ShowLines(false);
    // The lift animation's delayed ending has nothing left to do, since its effects and lines are
    // already off.
    animationTimer.Stop();
    Reset();
}

void ContainerParameters::Reset() {
    if (leftDoor) {
        leftDoor->transform()->SetLocalPosition(defaultLeftDoorPosition);
        leftDoor->transform()->SetLocalRotation(defaultLeftDoorRotation);
    }
    if (rightDoor) {
        rightDoor->transform()->SetLocalPosition(defaultRightDoorPosition);
        rightDoor->transform()->SetLocalRotation(defaultRightDoorRotation);
    }
    StopStink(true);
    // The animator runs just long enough for the default state to pose the model; Update switches
    // it off 0.1 s later.
    SetAnimatorEnabled(true);
    PlayState(GarbageSettings::DumpsterUpAnimationName);
    PlayState(GarbageSettings::DumpsterDefaultAnimationName);
    animatorEnableTimer.Run(0.1f);
}

void ContainerParameters::StartLift(engine::Transform* parent) {
    if (inLift || !parent)
        return;
    // Who is lifting is read from the vehicle above the forks; Update needs it when it decides
    // whether garbage falls out.
    auto* modes = parent->GetComponentInParent<VehicleModesHandler>(true);
    isPlayer = modes && modes->mode == VehicleMode::Player;
    // Raised before the colliders are touched: while it is set, ActivateCollider refuses to turn
    // the dumpster's own collider back on.
    inLift = true;
    DeactivateCollider();
    SetParent(parent);
    if (garbageTruckDetector)
        garbageTruckDetector->SetActive(false);
    SetAnimatorEnabled(false);
    PlayState(GarbageSettings::DumpsterDefaultAnimationName);
    ShowLines(false);
    PlayAnimation();
    // The sound and the falling garbage wait for this delay, so that they start during the lift
    // and not at its first moment.
    toDrainTimer.Run(GarbageSettings::DumpsterAudioStartDelay);
    StopStink(false);
}

void ContainerParameters::EndLif(bool toDefaultPosition) {
    if (!inLift)
        return;
    // Must be cleared before ActivateCollider below, which does nothing during a lift.
    inLift = false;
    ResetParent();
    SetAnimatorEnabled(false);
    PlayState(GarbageSettings::DumpsterDefaultAnimationName);
    ShowLines(false);
    StopStink(true);
    if (garbageTruckDetector)
        garbageTruckDetector->SetActive(true);
    ActivateCollider();
    // ResetParent keeps the world pose, so without this step the dumpster stays where the truck
    // let go of it.
    if (toDefaultPosition) {
        Reset();
        transform()->SetPositionAndRotation(myDefaultPosition, myDefaultRotation);
    }
}

bool ContainerParameters::Collect() {
    // Saved first, because DeactivateMissionDumpster clears the flag before the return.
    const bool wasInMission = inMission;
    if (isFull) {
        isFull = false;
        collected = true;
        // The setting is in minutes and the timer counts seconds: 5 minutes become 300.
        checkerTimer.Run(GarbageSettings::DelayToFullDumpsterInMinutes * 60.0f);
        if (inMission)
            DeactivateMissionDumpster();
    }
    return wasInMission;
}

void ContainerParameters::ActivatePhysic() {
    if (physicActivated)
        return;
    // A dumpster knocked off before the drain delay ends must not play its sound or spill garbage
    // afterwards.
    toDrainTimer.Stop();
    physicActivated = true;
    auto* body = gameObject()->GetComponent<engine::Rigidbody>();
    if (!body)
        body = gameObject()->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(true);
    body->SetIsKinematic(false);
    // The push goes along the dumpster's own forward axis, tilted upward by half a unit in world
    // space, so it follows the way the dumpster is facing.
    const engine::Vector3 push =
        (transform()->rotation() * engine::Vector3::forward + engine::Vector3(0, 0.5f, 0)) *
        (GarbageSettings::LiftingExplosionForce / 10.0f);
    body->AddForce(push);
    // Leaves the truck's hierarchy but keeps the world pose, so the fall begins at the forks.
    ResetParent();
    // The colliders go off only for a while: this call also starts the timer after which Update
    // turns them on again.
    DeactivateColliders();
    if (audioSource)
        audioSource->Stop();
    Reset();
}

void ContainerParameters::DeactivatePhysic() {
    if (!physicActivated)
        return;
    physicActivated = false;
    // Removed at once, not at the end of the frame, so a following ActivatePhysic cannot pick up a
    // body that is about to vanish.
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody>())
        engine::Object::DestroyImmediate(body);
    ActivateColliders();
}

void ContainerParameters::ActivateColliders() {
    if (Colliders)
        Colliders->SetActive(true);
    if (MainCollider)
        MainCollider->SetEnabled(true);
}

void ContainerParameters::DeactivateColliders() {
    if (Colliders)
        Colliders->SetActive(false);
    if (MainCollider)
        MainCollider->SetEnabled(false);
    colliderActivatorTimer.Run(GarbageSettings::TimeToActivateColliders);
}

void ContainerParameters::ActivateCollider() {
    if (myCollider && !inLift)
        myCollider->SetEnabled(true);
}

void ContainerParameters::DeactivateCollider() {
    if (myCollider)
        myCollider->SetEnabled(false);
}

void ContainerParameters::DeactivateEmmiters() {
    ShowLines(false);
    StopStink(true);
    Reset();
}

void ContainerParameters::SetParent(engine::Transform* parent) {
    transform()->SetParent(parent, true);
}

void ContainerParameters::ResetParent() {
    transform()->SetParent(myDefaultParent.get(), true);
}

void ContainerParameters::PlayAnimation() {
    SetAnimatorEnabled(true);
    PlayState(GarbageSettings::DumpsterUpAnimationName);
    animationTimer.Run(GarbageSettings::DumpsterUpAnimationDelay);
}

void ContainerParameters::OnDestroyDumper() {
    // Needed apart from EndLif, which returns early when no lift is in progress.
    ResetParent();
    // The dumpster is not sent home, because the root places the wreck at its current position.
    EndLif(false);
    // Whoever reserved it is gone with it.
    ClearAIPoint();
    if (dumpsterController)
        dumpsterController->OnDestroyDumpster();
}

void ContainerParameters::ClearAIPoint() {
    if (aiPointController)
        aiPointController->SetIsFull(false);
}

bool ContainerParameters::CheckAI() const {
    // A dumpster without an AI point counts as not reserved.
    return aiPointController && aiPointController->IsFull();
}

void ContainerParameters::ReturnToDefaultPose() {
    transform()->SetParent(myDefaultParent.get(), true);
    transform()->SetPositionAndRotation(myDefaultPosition, myDefaultRotation);
}

void ContainerParameters::Update() {
    // Each finished timer is stopped as it is handled, so its action happens once per Run.
    if (colliderActivatorTimer.Done()) {
        colliderActivatorTimer.Stop();
        ActivateColliders();
    }
    if (blinkingTimer.Done()) {
        blinkingTimer.Stop();
        SetAnimatorEnabled(true);
        PlayState(GarbageSettings::DumpsterBlinkingAnimationName);
    }
    if (animatorEnableTimer.Done()) {
        animatorEnableTimer.Stop();
        SetAnimatorEnabled(false);
    }
    if (maxBlinkingTimer.Done()) {
        maxBlinkingTimer.Stop();
        // A marked dumpster starts the next period; an unmarked one stops blinking and hides its
        // lines and stink here.
        if (inMission) {
            maxBlinkingTimer.Run(GarbageSettings::TimeToNextDumpsterInSeconds);
        } else {
            PlayState(GarbageSettings::DumpsterDefaultAnimationName);
            SetAnimatorEnabled(false);
            ShowLines(false);
            StopStink(true);
        }
    }
    if (toDrainTimer.Done()) {
        if (audioSource)
            audioSource->Play();
        // An AI truck spills garbage from any full dumpster, the player's truck only from one the
        // job marks. The player lifting a full but unmarked dumpster therefore gets the sound
        // without the particles.
        if ((isFull && inLift && !isPlayer) || (inMission && inLift && isPlayer))
            for (const auto& effect : effects)
                if (effect)
                    effect->Play();
        toDrainTimer.Stop();
    }
    if (checkerTimer.Done()) {
        isFull = true;
        collected = false;
        // The refilled dumpster is free for AI trucks again.
        ClearAIPoint();
        if (contactCollider)
            contactCollider->SetActive(true);
        checkerTimer.Stop();
    }
    if (animationTimer.Done()) {
        PlayState(GarbageSettings::DumpsterDefaultAnimationName);
        StopStink(true);
        SetAnimatorEnabled(false);
        ShowLines(false);
        animationTimer.Stop();
    }
}

}  // namespace game
