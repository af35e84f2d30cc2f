/*
 * Runs a garbage truck's forks and tipping body as two state machines, moved on by timers that
 * Update polls. LiftDown, LiftUp and Collect start fork phases that OnPitchforkTimer carries on;
 * StartDump and EndDump start body phases that OnCargoTimer completes. While the body is tipped,
 * checkerTimer drains the load in steps, or hands over to dumperTimer inside a dump. The machines
 * meet in liftedContainer, lifting and waitingForCollect, which decide whether a dumpster is
 * emptied at once, held until the body is down, or dropped. Each animation must also open an
 * animator window long enough to cover it.
 */
#include "game/traffic/garbage/GarbageTruckManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/cameras/PivraCamera.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/garbage/ContainerDetectorController.h"
#include "game/traffic/garbage/ContainerParameters.h"
#include "game/traffic/garbage/GarbageAudioController.h"
#include "game/traffic/garbage/GarbageCapacity.h"
#include "game/traffic/garbage/GarbageTruckDispatching.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

using S = GarbageSettings;

// Only the editor-set references are registered here. Each may stay empty, so the code tests them
// or falls back before use.
void GarbageTruckManager::Describe(engine::TypeBuilder<GarbageTruckManager>& t) {
    engine::Field(t, "animator", &GarbageTruckManager::animator);
    engine::Field(t, "containerPosition", &GarbageTruckManager::containerPosition);
    engine::Field(t, "trashPrefab", &GarbageTruckManager::trashPrefab);
    engine::Field(t, "trashPosition", &GarbageTruckManager::trashPosition);
    engine::Field(t, "effects", &GarbageTruckManager::effects);
    engine::Field(t, "Front", &GarbageTruckManager::Front);
    engine::Field(t, "Back", &GarbageTruckManager::Back);
}

// The truck starts with its body down and its animator off; later calls enable the animator just
// for the time an animation needs.
void GarbageTruckManager::Awake() {
    cargoIsDown = true;
    cargoIsUp = false;
    garbageTruckDispathing = GetComponent<GarbageTruckDispatching>();
    containerDetector =
        CustomUnityExtensions::GetComponentInChildrenSafe<ContainerDetectorController>(gameObject(), true);
    vehicleComponents = CustomUnityExtensions::GetComponentSafe<VehicleComponents>(gameObject());
    // The cast gives null when carSounds is another kind of sound controller; the lift and dump
    // sounds are then skipped.
    if (vehicleComponents)
        garbageAudioController = dynamic_cast<GarbageAudioController*>(vehicleComponents->carSounds.get());
    vehicleModesHandler = GetComponentInChildren<VehicleModesHandler>(true);
    if (animator)
        animator->SetEnabled(false);
}

// Keeps the load between 0 and maxContainerCapacity: with a maximum of 4, a value of 5 becomes 4
// and -1 becomes 0. The maximum must not be negative, because std::clamp needs its low bound to be
// no greater than its high one.
void GarbageTruckManager::SetAllCapacity(int value) {
    allCapacity = std::clamp(value, 0, maxContainerCapacity);
}

// Without a mode handler both AIMode and PlayerMode are false, and LiftDown and LiftUp then play
// their animation without changing pitchforkIsDown.
bool GarbageTruckManager::AIMode() const {
    return vehicleModesHandler && vehicleModesHandler->mode == VehicleMode::AI;
}

bool GarbageTruckManager::PlayerMode() const {
    return vehicleModesHandler && vehicleModesHandler->mode == VehicleMode::Player;
}

ContainerParameters* GarbageTruckManager::SensedContainer() const {
    return containerDetector ? containerDetector->ActualContainer() : nullptr;
}

// A dumpster already held counts as well as a sensed one, but the forks must have finished going
// down.
bool GarbageTruckManager::CanLift() const {
    return ((containerDetector && containerDetector->ActualContainer()) || liftedContainer) &&
           pitchforkIsDown;
}

// With the forks down, CanLift means a dumpster is sensed or held, so raising empty forks and
// lifting are never offered together. canLiftContainer is false while a lift runs, which blocks
// this too.
bool GarbageTruckManager::CanPitchforkUp() const {
    return pitchforkIsDown && !CanLift() && canLiftContainer;
}

bool GarbageTruckManager::CanPitchforkDown() const {
    return !pitchforkIsDown && !CanLift() && canLiftContainer;
}

void GarbageTruckManager::SetActualContainer(ContainerParameters* container) {
    if (containerDetector)
        containerDetector->SetActualContainer(container);
}

// Fork and body animations share one animator, so a new window may extend the running one but not
// shorten it, or the other movement would freeze halfway. At time 7 with a window ending at 10, a
// request for 2 seconds changes nothing, while one for 4 moves the end to 11.
void GarbageTruckManager::OpenAnimator(float seconds) {
    if (animator)
        animator->SetEnabled(true);
    const float until = engine::Time::time() + seconds;
    if (!animatorEnableTimer.Running() || animatorEnableTimer.GetEndTime() <= until)
        animatorEnableTimer.Run(seconds);
}

// This enables the animator but starts no window, so callers pair it with OpenAnimator or rely on
// a window that is still open.
void GarbageTruckManager::SetAnimatorInteger(const char* name, int value) {
    if (animator) {
        animator->SetEnabled(true);
        animator->SetInteger(name, value);
    }
}

// With a stop timer, Update stops the sound once stopAfter seconds have passed. With null, the
// sound plays on until something else stops it.
void GarbageTruckManager::PlaySound(engine::AudioSource* source, DurationTimer* stopTimer, float stopAfter) {
    if (!source)
        return;
    source->Play();
    if (stopTimer)
        stopTimer->Run(stopAfter);
}

void GarbageTruckManager::StopSound(engine::AudioSource* source) {
    if (source)
        source->Stop();
}

void GarbageTruckManager::PlayEffects() {
    for (const auto& effect : effects)
        if (effect)
            effect->Play();
}

void GarbageTruckManager::StopEffects() {
    for (const auto& effect : effects)
        if (effect)
            effect->Stop();
}

void GarbageTruckManager::DropTrash(int pieces) {
    if (!trashPrefab || !trashPosition)
        return;
    const engine::Transform* at = trashPosition->transform();
    for (int i = 0; i < pieces; ++i)
        engine::Instantiate(trashPrefab.get(), at->position(), at->rotation());
}

// pitchforkLifting is true from here until LiftUp, so it tells which way the forks were last sent,
// and a repeated call does nothing.
void GarbageTruckManager::LiftDown() {
    if (pitchforkLifting)
        return;
    pitchforkLifting = true;
    OpenAnimator(S::DownAnimationDelay + S::MinDelayToDisableAnimator);
    SetAnimatorInteger(S::PitchforkStateName, S::DownStateValue);
    PlaySound(garbageAudioController ? garbageAudioController->pitchforkDown.get() : nullptr,
              &pitchforkDownAudioTimer, S::DownAnimationDelay);
    actualAnimationPitchforkPiece = AnimationPitchforkPiece::PitchforkDown;
    nextMaxVerticalAngle = S::MaxVerticalAngle;
    canDoAction = true;
    // For the player the forks count as down only when the animation has ended, through
    // OnPitchforkTimer. The AI truck starts no timer and has them down at once.
    if (PlayerMode())
        animationPitchforkTimer.Run(S::DownAnimationDelay);
    else if (AIMode())
        pitchforkIsDown = true;
}

void GarbageTruckManager::LiftUp() {
    if (!pitchforkLifting)
        return;
    pitchforkLifting = false;
    // Sending the forks up also allows a new lift, whatever canLiftContainer was before.
    canLiftContainer = true;
    OpenAnimator(S::UpAnimationDelay + S::MinDelayToDisableAnimator);
    SetAnimatorInteger(S::PitchforkStateName, S::UpStateValue);
    PlaySound(garbageAudioController ? garbageAudioController->pitchforkUp.get() : nullptr,
              &pitchforkUpAudioTimer, S::UpAnimationDelay);
    actualAnimationPitchforkPiece = AnimationPitchforkPiece::PitchforkUp;
    if (!cameraPivot)
        cameraPivot = ServiceLocator::Get<PivraCamera>(false);
    // The camera limit goes back to the camera's own pitch; without a camera the constant stands
    // in, and EaseCameraTilt then drops the request.
    nextMaxVerticalAngle = cameraPivot ? cameraPivot->vehicleMaxPitch : S::MaxVerticalAngle;
    canDoAction = true;
    if (PlayerMode())
        animationPitchforkTimer.Run(S::UpAnimationDelay);
    else if (AIMode())
        pitchforkIsDown = false;
}

// Starts the three-phase lift: StartLift, Lifting, EndLift. It needs a sensor, no lift under way,
// and either a sensed dumpster or one kept from StartDump. The fork position is not checked here;
// CanLift does that.
void GarbageTruckManager::Collect() {
    if (!containerDetector || !canLiftContainer ||
        (!containerDetector->ActualContainer() && !waitingForCollect))
        return;
    // A dumpster already held takes precedence over the one the sensor sees now.
    if (!liftedContainer)
        liftedContainer = containerDetector->ActualContainer();
    if (!liftedContainer)
        return;
    // Closed until EndLift, so that a second call cannot restart the phases midway.
    canLiftContainer = false;
    lifting = true;
    if (animator)
        animator->SetEnabled(true);
    liftedContainer->StartLift(containerPosition ? containerPosition->transform() : transform());
    SetAnimatorInteger(S::PitchforkStateName, S::LiftStateValue);
    // One window covers all three phases plus a margin, since the later phases set the animator
    // without opening a window of their own.
    const float window =
        S::LiftAnimationDelay + S::LiftingDelay + S::EndLiftAnimationDelay + S::MinDelayToDisableAnimator;
    if (!animatorEnableTimer.Running() || animatorEnableTimer.GetEndTime() <= engine::Time::time() + window)
        animatorEnableTimer.Run(window);
    // No stop timer is given, because the EndLift phase stops this sound itself.
    PlaySound(garbageAudioController ? garbageAudioController->pitchforkUp.get() : nullptr, nullptr, 0.0f);
    animationPitchforkTimer.Run(S::LiftAnimationDelay);
    actualAnimationPitchforkPiece = AnimationPitchforkPiece::StartLift;
}

// The caller must make sure a dumpster is held, as the pointer is used unchecked. Collect() is
// tested last, so it is called only for a full dumpster whose physics is not active; the load
// grows only if it returns true.
void GarbageTruckManager::EmptyHeldContainer() {
    ContainerParameters* held = liftedContainer.get();
    held->EndLif(false);
    if (held->IsFull() && !held->PhysicActivated() && held->Collect())
        SetAllCapacity(allCapacity + 1);
}

void GarbageTruckManager::OnPitchforkTimer() {
    // Stopped before the switch, because the first two lift phases run the same timer again;
    // stopping it afterwards would break the chain.
    animationPitchforkTimer.Stop();
    switch (actualAnimationPitchforkPiece) {
        case AnimationPitchforkPiece::StartLift:
            if (liftedContainer && liftedContainer->IsFull() && !liftedContainer->PhysicActivated())
                PlaySound(garbageAudioController ? garbageAudioController->recycle.get() : nullptr, nullptr,
                          0.0f);
            animationPitchforkTimer.Run(S::LiftingDelay);
            actualAnimationPitchforkPiece = AnimationPitchforkPiece::Lifting;
            break;
        case AnimationPitchforkPiece::Lifting:
            SetAnimatorInteger(S::PitchforkStateName, S::EndLiftStateValue);
            PlaySound(garbageAudioController ? garbageAudioController->pitchforkDown.get() : nullptr, nullptr,
                      0.0f);
            animationPitchforkTimer.Run(S::EndLiftAnimationDelay);
            actualAnimationPitchforkPiece = AnimationPitchforkPiece::EndLift;
            break;
        case AnimationPitchforkPiece::EndLift:
            canLiftContainer = true;
            lifting = false;
            if (garbageAudioController) {
                StopSound(garbageAudioController->pitchforkDown.get());
                StopSound(garbageAudioController->pitchforkUp.get());
            }
            if (liftedContainer) {
                // With the body down the dumpster is emptied and let go at once. With the body
                // raised it is only marked and stays held, and OnCargoTimer deals with it when the
                // body is down again.
                if (cargoIsDown) {
                    EmptyHeldContainer();
                    liftedContainer = nullptr;
                } else {
                    liftedContainer->SetAsCollected();
                }
            }
            break;
        case AnimationPitchforkPiece::PitchforkUp:
            pitchforkIsDown = false;
            break;
        case AnimationPitchforkPiece::PitchforkDown:
            pitchforkIsDown = true;
            break;
    }
}

// Tips the body. cargoIsDown turns false at once, so EndDump is already allowed while the body is
// still rising; cargoIsUp waits for OnCargoTimer. The first draining step comes after
// DumpingDelay.
void GarbageTruckManager::StartDump() {
    SetAnimatorInteger(S::CargoStateName, S::CargoUpStateValue);
    PlaySound(garbageAudioController ? garbageAudioController->cargoUp.get() : nullptr, &cargoUpAudioTimer,
              S::DumpAnimationDelay);
    animationCargoTimer.Run(S::DumpAnimationDelay);
    OpenAnimator(S::DumpAnimationDelay + S::MinDelayToDisableAnimator);
    checkerTimer.Run(S::DumpingDelay);
    startDumpingTime = engine::Time::time();
    actualAnimationCargoPiece = AnimationCargoPiece::CargoUp;
    // A working copy that counts the draining steps left, while allCapacity remains the load
    // itself.
    actualCapacity = allCapacity;
    cargoIsDown = false;
    cargoIsUp = false;
    // A dumpster at the forks is attached to the truck for the whole tipping and released by
    // OnCargoTimer.
    if (containerDetector && containerDetector->ActualContainer()) {
        waitingForCollect = true;
        liftedContainer = containerDetector->ActualContainer();
        liftedContainer->SetParent(containerPosition ? containerPosition->transform() : transform());
        liftedContainer->DeactivateEmmiters();
    }
    // A lift still under way must also leave its dumpster for OnCargoTimer to settle.
    if (lifting)
        waitingForCollect = true;
}

namespace {

// The truck animator's body layer: its raising state, and the lowering state with its speed factor.
constexpr const char* CargoLayer = "Cargo";
constexpr const char* CargoRaiseState = "Tip";
constexpr const char* CargoLowerState = "Lower";
constexpr const char* CargoLowerSpeed = "LowerSpeed";

}  // namespace

// Does nothing without an animator or a layer of that name. When the body is not in its raising
// state, or there is no time to lower it, the clip jumps straight to its end, the down pose.
void GarbageTruckManager::AnimateCargoLowering(float lowering) {
    const int layer = animator ? animator->GetLayerIndex(CargoLayer) : -1;
    if (layer < 0)
        return;
    // The lowering clip runs from fully up to down; a body stopped on its way up starts it where it stands.
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(layer);
    const float raised = state.IsName(CargoRaiseState) ? engine::Mathf::Clamp01(state.normalizedTime) : 0.0f;
    if (raised <= 0.0f || lowering <= 0.0f) {
        animator->Play(CargoLowerState, layer, 1.0f);
        return;
    }
    // Only the last `raised` share of the clip is left to play, and the speed fits it into
    // `lowering` seconds. Stopped at 0.4, the clip starts at 0.6; if a full lowering took 5
    // seconds and 2 are given, the speed is 0.4 * 5 / 2 = 1.
    animator->SetFloat(CargoLowerSpeed, raised * S::DumpBackAnimationDelay / lowering);
    animator->Play(CargoLowerState, layer, 1.0f - raised);
}

// Lowering lasts as long as the body has been tipped, up to the full DumpBackAnimationDelay: ended
// 1.5 seconds after the start, it takes 1.5 seconds if the full time is longer. OnCheckerTimer
// restarts startDumpingTime when pouring begins in a dump, so the time then counts from there.
float GarbageTruckManager::LoweringTime() const {
    return engine::Mathf::Clamp(endStartDumpingTime - startDumpingTime, 0.0f, S::DumpBackAnimationDelay);
}

// Can be called while the body is still rising. The guard keeps a second call from restarting the
// lowering; cargoIsDown stays false until OnCargoTimer.
void GarbageTruckManager::EndDump() {
    if (cargoMovingDown)
        return;
    cargoIsUp = false;
    cargoMovingDown = true;
    // Must be set before LoweringTime, which reads it.
    endStartDumpingTime = engine::Time::time();
    const float lowering = LoweringTime();
    SetAnimatorInteger(S::CargoStateName, S::CargoDownStateValue);
    AnimateCargoLowering(lowering);
    animationCargoTimer.Run(lowering);
    OpenAnimator(lowering + S::MinDelayToDisableAnimator);
    PlaySound(garbageAudioController ? garbageAudioController->cargoDown.get() : nullptr,
              &cargoDownAudioTimer, lowering);
    checkerTimer.Stop();
    actualAnimationCargoPiece = AnimationCargoPiece::CargoDown;
    StopEffects();
}

void GarbageTruckManager::OnCargoTimer() {
    animationCargoTimer.Stop();
    if (actualAnimationCargoPiece == AnimationCargoPiece::CargoUp) {
        cargoIsUp = true;
        return;
    }
    // The body is down, so a dumpster kept through the tipping can be settled, unless its lift is
    // still running. One that counts as collected is emptied into the body first; any other is
    // just released.
    if (waitingForCollect && liftedContainer && !lifting) {
        ContainerParameters* held = liftedContainer.get();
        if (held->Collected())
            EmptyHeldContainer();
        if (held->InMission())
            held->SetAsMissionDumpster();
        held->ResetParent();
        liftedContainer = nullptr;
        waitingForCollect = false;
    }
    cargoMovingDown = false;
    cargoIsUp = false;
    cargoIsDown = true;
    // The sensor forgets and senses again whatever stands in front now.
    if (containerDetector) {
        containerDetector->gameObject()->SetActive(false);
        containerDetector->gameObject()->SetActive(true);
    }
}

// One tick of pouring in a dump: drops a piece, then either waits for the next tick or ends the
// pouring and clears the load.
bool GarbageTruckManager::OnDumperTimer() {
    DropTrash(1);
    // Spreads the pieces evenly over DumpingDuration. With 12 seconds, a capacity of 4 and
    // multipliers of 3 and 2, one falls every 12 / 24 = 0.5 seconds. Nose first the interval is
    // the same and only the total time differs.
    const float step =
        S::DumpingDuration / (maxContainerCapacity * S::TrashMultiplier * S::TrashDumpMultiplier);
    dumperTimer.Run(step);
    const float duration = inFront ? S::DumpingDurationInFront : S::DumpingDuration;
    if (engine::Time::time() < startDumpingTime + duration)
        return false;
    dumperTimer.Stop();
    actualCapacity = 0;
    // Tested before allCapacity is cleared below, or a full load could not be recognised. A
    // partial load is emptied without either result.
    if (IsFull()) {
        if (inFront) {
            if (garbageTruckDispathing)
                garbageTruckDispathing->MissionFailedInTruck(S::TimeToNextMissionInFrontDumping);
        } else {
            actualMissionPiece = MissionPiece::Done;
        }
    }
    allCapacity = 0;
    if (GarbageCapacity* bar = GarbageCapacity::Instance())
        bar->ResetSlider();
    return true;
}

// One draining step. In the street a load of 3 takes three steps, 3 to 2 to 1 to 0, and the last
// one stops the timer and the effects.
void GarbageTruckManager::OnCheckerTimer() {
    GarbageCapacity* bar = GarbageCapacity::Instance();
    if (actualCapacity > 0) {
        if (allCapacity > 0)
            PlayEffects();
        // In a dump the rest of the load goes over to dumperTimer and this timer ends. Since the
        // place is checked at each step, a truck that enters the dump while draining switches over
        // at its next step.
        if (inLandfill) {
            dumperTimer.Run(S::DumpingDuration /
                            (maxContainerCapacity * S::TrashDumpMultiplier * S::TrashMultiplier));
            checkerTimer.Stop();
            startDumpingTime = engine::Time::time();
            if (bar)
                bar->Dump(inFront ? S::DumpingDurationInFront : S::DumpingDuration);
            return;
        }
        DropTrash(S::TrashMultiplier);
    }
    if (bar)
        bar->Activate();
    // In a dump this is reached only with actualCapacity at zero, as a positive count has returned
    // above.
    if (inLandfill) {
        actualCapacity = 0;
        if (bar)
            bar->SetValue(0, S::CapacityProgressSpeed, false);
        if (IsFull())
            actualMissionPiece = MissionPiece::Done;
        allCapacity = 0;
    } else {
        // An empty body passes here once: the counter falls to -1, the load is clamped at 0, and
        // the test below ends the draining.
        --actualCapacity;
        SetAllCapacity(allCapacity - 1);
    }
    if (actualCapacity <= 0) {
        checkerTimer.Stop();
        StopEffects();
    } else {
        checkerTimer.Run(S::ToDrainOneDumpsterDelay);
    }
}

// Runs only after LiftDown or LiftUp has set canDoAction, and clears it once the limit is reached
// or there is no player camera to move.
void GarbageTruckManager::EaseCameraTilt() {
    if (!canDoAction)
        return;
    if (!cameraPivot)
        cameraPivot = ServiceLocator::Get<PivraCamera>(false);
    if (!cameraPivot || !PlayerMode()) {
        canDoAction = false;
        return;
    }
    const float current = cameraPivot->VehicleViewMaxPitch();
    // The limit moves in the direction the forks were sent. A long frame may overshoot with the
    // unclamped step; the next frame then fails this test and sets the exact limit.
    if ((pitchforkLifting && current < nextMaxVerticalAngle) ||
        (!pitchforkLifting && current > nextMaxVerticalAngle)) {
        cameraPivot->SetVehicleViewMaxPitch(engine::Mathf::LerpUnclamped(
            current, nextMaxVerticalAngle, S::VerticalChangeSpeed * engine::Time::deltaTime()));
    } else {
        cameraPivot->SetVehicleViewMaxPitch(nextMaxVerticalAngle);
        canDoAction = false;
    }
}

void GarbageTruckManager::Update() {
    // The body tipped up while the forks still hold a dumpster over the cab: it falls off.
    if (cargoIsUp && liftedContainer && actualAnimationPitchforkPiece == AnimationPitchforkPiece::Lifting) {
        ContainerParameters* held = liftedContainer.get();
        held->EndLif(false);
        held->ActivatePhysic();
        if (garbageAudioController)
            StopSound(garbageAudioController->recycle.get());
        held->DeactivateMissionDumpster();
        // With nothing held, the rest of the lift plays out and EndLift adds nothing to the load.
        liftedContainer = nullptr;
    }
    EaseCameraTilt();
    if (animatorEnableTimer.Done()) {
        animatorEnableTimer.Stop();
        if (animator)
            animator->SetEnabled(false);
    } else if (animatorEnableTimer.InProgress() && animator && !animator->enabled()) {
        // Something else may have switched the animator off inside its window; it is enabled again
        // so that the movement can finish.
        animator->SetEnabled(true);
    }
    if (animationCargoTimer.Done())
        OnCargoTimer();
    if (animationPitchforkTimer.Done())
        OnPitchforkTimer();
    // When pouring has just ended, the draining and sound checks wait until the next frame.
    if (dumperTimer.Done() && OnDumperTimer())
        return;
    if (checkerTimer.Done())
        OnCheckerTimer();
    if (garbageAudioController) {
        // Pairs each sound with the timer that PlaySound started for it, so that it ends with its
        // animation.
        std::pair<DurationTimer*, engine::AudioSource*> sounds[] = {
            {&pitchforkUpAudioTimer, garbageAudioController->pitchforkUp.get()},
            {&pitchforkDownAudioTimer, garbageAudioController->pitchforkDown.get()},
            {&cargoUpAudioTimer, garbageAudioController->cargoUp.get()},
            {&cargoDownAudioTimer, garbageAudioController->cargoDown.get()}};
        for (auto& [timer, source] : sounds)
            if (timer->Done()) {
                timer->Stop();
                StopSound(source);
            }
    }
}

}  // namespace game
