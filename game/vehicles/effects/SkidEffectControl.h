// SkidEffectControl: skid marks, tyre smoke and the screech of an AI car or motorbike that brakes hard.
// The AI's skid brake switches it on (EffectEnabled: checked every 0.5 s) or forces it; while the vehicle is
// under AI control a check starts the effect when the hand brake is pulled above half, the vehicle moves
// and a wheel touches the ground, and ends it otherwise. Any other control mode switches it off. Asleep
// (disabled) while neither enabled nor forced.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/core/services/DurationTimer.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/vehicles/effects/IHandbrakeVehicle.h"
#include "game/vehicles/effects/WheelEffects.h"

namespace game {

class SkidEffectControl : public engine::MonoBehaviour {
public:
    static constexpr float CheckInterval = 0.5f;
    static constexpr float MinHandbrake = 0.5f;
    static constexpr float MinSpeed = 0.3f;

    bool EffectEnabled() const { return checkTimer.Running(); }
    void SetEffectEnabled(bool value);
    bool EffectForced() const { return effectForced; }
    void SetEffectForced(bool value);
    bool SkidActive() const { return skidActive; }

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<SkidEffectControl>& t);

    // Editor-set
    engine::Ref<engine::AudioSource> audioSource;
    bool isBike = false;

private:
    bool ShouldSkid() const;
    void StartEffect();
    void EndEffect();

    engine::Ref<VehicleModesHandler> vehicleModesHandler;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<IHandbrakeVehicle> handbrakeVehicle;
    std::vector<engine::Ref<engine::WheelCollider>> wheelColliders;
    std::vector<engine::Ref<WheelEffects>> wheelEffects;
    bool effectForced = false;
    bool skidActive = false;
    DurationTimer checkTimer;
};

}  // namespace game
