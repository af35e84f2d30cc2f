/*
 * Switches tyre smoke and skid sound for a vehicle in AI mode. SetEffectEnabled starts a periodic
 * check of handbrake, speed and ground contact, while SetEffectForced holds the effect on without
 * that check. Both enable the component, and Update disables it again when neither request is
 * left, so an idle vehicle costs no updates. The skidActive flag records whether the effect is on,
 * and its callers test it so that each start and end happens once.
 */
#include "game/vehicles/effects/SkidEffectControl.h"

#include "engine/data/Field.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/traffic/car/CarController.h"
#include "game/vehicles/motorbike/MotorbikeControl.h"

namespace game {

void SkidEffectControl::Awake() {
    vehicleModesHandler = CustomUnityExtensions::GetComponentSafe<VehicleModesHandler>(gameObject());
    _rigidbody = GetComponentInChildren<engine::Rigidbody>();
    if (isBike) {
        MotorbikeControl* bike = CustomUnityExtensions::GetComponentSafe<MotorbikeControl>(gameObject());
        handbrakeVehicle = bike;
        // For a bike the back wheel alone decides ground contact; a car brings all the wheels its
        // controller lists.
        if (bike)
            wheelColliders = {bike->backWheel};
        for (WheelEffects* effects : GetComponentsInChildren<WheelEffects>(true))
            wheelEffects.emplace_back(effects);
        return;
    }
    CarController* car = CustomUnityExtensions::GetComponentSafe<CarController>(gameObject());
    handbrakeVehicle = car;
    if (car) {
        wheelColliders = car->WheelColliders();
        wheelEffects = car->GetWheelEffects();
    }
}

void SkidEffectControl::SetEffectEnabled(bool value) {
    if (value) {
        // Makes the interval count as already elapsed, so the first check comes on the next update
        // instead of one interval later.
        checkTimer.FakeDone(CheckInterval);
        SetEnabled(true);
        return;
    }
    checkTimer.Stop();
    if (skidActive)
        EndEffect();
}

void SkidEffectControl::SetEffectForced(bool value) {
    effectForced = value;
    if (value) {
        SetEnabled(true);
        return;
    }
    // If the periodic check is still on, the skid is left to it, and the next check ends it when
    // the conditions no longer hold.
    if (skidActive && !EffectEnabled())
        EndEffect();
}

void SkidEffectControl::Update() {
    if (!EffectEnabled() && !effectForced) {
        SetEnabled(false);
        return;
    }
    // Any mode but AI drops both requests, which also ends a running skid. The component itself is
    // disabled on the following update.
    if (!vehicleModesHandler || vehicleModesHandler->mode != VehicleMode::AI) {
        SetEffectEnabled(false);
        SetEffectForced(false);
        return;
    }
    if (effectForced) {
        // Without this test the sound would restart from the beginning on each forced frame.
        if (!skidActive)
            StartEffect();
        return;
    }
    // Between checks the effect keeps its last state, so a skid can outlast the handbrake by up to
    // about one CheckInterval.
    if (checkTimer.InProgress())
        return;
    checkTimer.Run(CheckInterval);
    if (ShouldSkid()) {
        if (!skidActive)
            StartEffect();
    } else if (skidActive) {
        EndEffect();
    }
}

// Needs all three: handbrake above its threshold, speed above its threshold and a wheel on the
// ground. A value equal to a threshold does not skid, and a missing vehicle or rigidbody gives
// false.
bool SkidEffectControl::ShouldSkid() const {
    if (!handbrakeVehicle || handbrakeVehicle->HandbreakInput() <= MinHandbrake)
        return false;
    if (!_rigidbody || _rigidbody->velocity().magnitude() <= MinSpeed)
        return false;
    // One grounded wheel is enough; an empty list never skids.
    for (const engine::Ref<engine::WheelCollider>& wheel : wheelColliders)
        if (wheel && wheel->isGrounded())
            return true;
    return false;
}

void SkidEffectControl::StartEffect() {
    skidActive = true;
    for (const engine::Ref<WheelEffects>& effects : wheelEffects)
        if (effects)
            effects->EmitTyreSmoke();
    if (audioSource)
        audioSource->Play();
}

void SkidEffectControl::EndEffect() {
    skidActive = false;
    for (const engine::Ref<WheelEffects>& effects : wheelEffects)
        if (effects)
            effects->EndSkidTrail();
    if (audioSource)
        audioSource->Stop();
}

void SkidEffectControl::Describe(engine::TypeBuilder<SkidEffectControl>& t) {
    engine::Field(t, "audioSource", &SkidEffectControl::audioSource);
    engine::Field(t, "isBike", &SkidEffectControl::isBike);
}

}  // namespace game
