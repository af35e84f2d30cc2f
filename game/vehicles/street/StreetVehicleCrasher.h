// StreetVehicleCrasher: throws the rider of a bicycle, gyroboard or skateboard off on a hard hit, a big
// damage or a stuck board, and turns the vehicle loose. An NPC rider falls when a car hits him faster than
// 7 km/h or the player glides into him; otherwise the sideways impulse counts, less of it when the vehicle
// lies on its side.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/core/services/DurationTimer.h"
#include "game/core/services/Event.h"

namespace engine {
class GameObject;
class NavMeshAgent;
class Rigidbody;
}  // namespace engine

namespace game {

class GlideController;
class Health;
class StreetVehicleModesHelper;
class VehicleComponents;

class StreetVehicleCrasher : public engine::MonoBehaviour {
public:
    static constexpr float CriticalDamage = 50.0f;
    // Sideways impulses (N·s) that throw the rider off: any hit, and a hit by a vehicle.
    static constexpr float CrashImpulse = 800.0f;
    static constexpr float VehicleCrashImpulse = 600.0f;
    // Tilt (degrees) at which the thresholds are fully scaled by minImpulseMultiplier.
    static constexpr float FullTilt = 130.0f;
    // Relative speed (km/h) of a car that knocks an NPC rider off.
    static constexpr float AICrashSpeedKmh = 7.0f;

    // Raised when a rider is thrown off.
    Event<> OnCrash;

    // Editor-set
    float minImpulseMultiplier = 1.0f;

    // Ignores collisions for that many seconds.
    void PreventCrash(float duration) { preventCrashTimer.Run(duration); }
    // Throws the rider off at once (with nobody riding, only turns the vehicle loose).
    void Crash();

    VehicleComponents* Components() const { return components.get(); }
    engine::Vector3 LastVelocity() const { return lastVelocity; }

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    static void Describe(engine::TypeBuilder<StreetVehicleCrasher>& t);

private:
    void OnDamage(float damage, int damageType, engine::GameObject* aggressor);
    // Kicks the seated rider off with that velocity for him and the vehicle; whether somebody sat.
    bool KickOffRider(const engine::Vector3& velocity);
    GlideController* PlayerGlide();

    // Found at creation
    engine::Ref<VehicleComponents> components;
    engine::Ref<StreetVehicleModesHelper> modesHelper;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<Health> health;
    engine::Ref<GlideController> playerGlide;

    // Runtime state
    engine::Vector3 lastVelocity;
    DurationTimer preventCrashTimer;
};

}  // namespace game
