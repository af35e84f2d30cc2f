// HelicopterManager: the life cycle of the player's helicopter around its flight controls. When the pilot
// has sat down the rotor starts and the helicopter climbs straight up, physics off, to minY; then physics and
// the flight controls take over; a landing pushes it down for landDuration seconds, after which it switches
// off (whatever its height) and the pilot gets out.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/services/DurationTimer.h"
#include "game/vehicles/hub/IVehicleManager.h"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace game {

class Health;
class HelicopterController;
class RotateObject;
class TiltController;

class HelicopterManager : public engine::MonoBehaviour, public IVehicleManager {
public:
    // Layers Default, Impact, Climbable and Ground.
    static constexpr int LandMask = 1057793;

    // A pilot flies it: set by the driver, cleared when a landing ends.
    bool active = false;
    float minY = 20.0f;
    float landDistance = 30.0f;
    float raisingSpeed = 2.0f;
    float landForce = 0.0f;
    float landDuration = 3.0f;
    engine::Ref<engine::GameObject> areaCollider;
    engine::Ref<engine::GameObject> propelerBlur;
    engine::Ref<RotateObject> propelerRotator;

    bool CanLand();
    void Land();
    bool Raising() const { return raising; }
    bool Landing() const { return landing; }

    VehicleType ManagedVehicleType() const override { return VehicleType::Helicopter; }
    bool ManagerActive() const override { return active; }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<HelicopterManager>& t);

private:
    bool Dead();
    engine::GameObject* GroundCollider();

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<Health> health;
    engine::Ref<HelicopterController> controller;
    engine::Ref<TiltController> tiltController;
    engine::Ref<engine::GameObject> groundCollider;
    engine::Ref<engine::AudioSource> rotorSound;
    bool groundColliderLooked = false;
    bool raising = false;
    bool landing = false;
    DurationTimer landingStopTimer;
};

}  // namespace game
