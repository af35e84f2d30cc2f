// AirplaneController: an airplane's arcade flight model. Four inputs (roll, pitch, yaw, throttle) and the
// air brakes become forces and torques scaled by the plane's mass: the engine pushes along the nose, lift
// grows with the square of the forward speed (fading toward m_ZeroLiftSpeed) while the plane flies along
// its nose, the nose and the velocity align, roll and pitch level themselves without input; on its wheels
// the plane steers on the ground and backs up. Crashes at speed cost health, and a plane lying off its
// wheels reports itself stuck.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/services/DurationTimer.h"
#include "game/core/services/Event.h"
#include "game/vehicles/aircraft/IAirplaneController.h"

namespace engine {
class Rigidbody;
}

namespace game {

class AirplaneAudio;
class AirplaneWheel;
class Health;
class SpawnPoint;
class VehiclePrefabId;

class AirplaneController : public engine::MonoBehaviour, public IAirplaneController {
public:
    static constexpr float MIN_VELOCITY = 0.1f;
    static constexpr float CRASH_DAMAGE_INTERVAL = 1.0f;
    static constexpr float IS_STUCKED_CHECK_INTERVAL = 0.5f;

    float m_MaxEnginePower = 40.0f;
    float m_Lift = 0.002f;
    float m_ZeroLiftSpeed = 300.0f;
    float m_RollEffect = 1.0f;
    float m_PitchEffect = 1.0f;
    float m_YawEffect = 0.2f;
    float m_BankedTurnEffect = 0.5f;
    float m_AerodynamicEffect = 0.02f;
    float m_AutoTurnPitch = 0.5f;
    float m_AutoRollLevel = 0.2f;
    float m_AutoPitchLevel = 0.2f;
    float m_AirBrakesEffect = 3.0f;
    float m_ThrottleChangeSpeed = 0.3f;
    float m_DragIncreaseFactor = 0.001f;
    engine::Ref<engine::Transform> m_CenterOfMass;
    float minCrashSpeed = 20.0f;
    float maxCrashDamage = 0.25f;
    engine::Bounds airplaneBounds;
    float groundRotationSpeed = 5.0f;
    // The wheels' brake while nobody flies the plane, so that a parked plane stays where it stands.
    float parkingBrakeTorque = 1000.0f;

    // Runtime state, read by the effects and the HUD.
    float Throttle = 0.0f;
    bool AirBrakes = false;
    float ForwardSpeed = 0.0f;
    float EnginePower = 0.0f;
    float RollAngle = 0.0f;
    float PitchAngle = 0.0f;
    float RollInput = 0.0f;
    float PitchInput = 0.0f;
    float YawInput = 0.0f;
    float ThrottleInput = 0.0f;
    bool IsStucked = false;
    bool EnableDistanceDestroy = false;

    // Raised with the plane when its object is destroyed (the airplane spawner forgets it).
    Event<AirplaneController*> Destroyed;

    float MaxEnginePower() const override { return m_MaxEnginePower * m_Mass; }
    bool IsActive() const override { return m_IsActive; }
    float GetEnginePower() const override { return EnginePower; }
    float GetForwardSpeed() const override { return ForwardSpeed; }
    float GetThrottle() const override { return Throttle; }
    void SetIsActive(bool active);

    void Initialize(bool enableDistanceDestroy);
    // Moves the plane to the point's pose and makes that its spawn pose.
    void Spawn(SpawnPoint* spawnPoint);
    void Respawn(bool isRepair);
    // The plane's template identity, looked up once.
    VehiclePrefabId* ID();
    // The space the plane needs at a spawn point.
    const engine::Bounds& Bounds() const { return airplaneBounds; }
    void Move(float rollInput, float pitchInput, float yawInput, float throttleInput, bool airBrakes);
    void BrakeWheels(bool isBrake);
    void SetWheelBrakeTorque(float torque);

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDestroy() override { Destroyed.Raise(this); }

    static void Describe(engine::TypeBuilder<AirplaneController>& t);

private:
    void CalculateRollAndPitchAngles();
    void AutoLevel();
    void ControlThrottle(float dt);
    void CalculateDrag();
    void CaluclateAerodynamicEffect(float dt);
    void CalculateLinearForces();
    void CalculateTorque();
    void GroundHandling(float yawInput, float throttleInput, float dt);
    bool CheckGroundDistance();
    bool IsOnWheels() const;
    void CheckStuck();

    engine::Ref<engine::Rigidbody> body;
    engine::Ref<Health> m_Health;
    engine::Ref<AirplaneAudio> m_Audio;
    std::vector<engine::Ref<AirplaneWheel>> m_AeroplaneWheels;
    std::array<engine::RaycastHit, 8> hits;
    std::array<engine::Collider*, 8> overlaps{};
    float m_OriginalDrag = 0.0f;
    float m_OriginalAngularDrag = 0.0f;
    float m_AeroFactor = 0.0f;
    float m_BankedTurnAmount = 0.0f;
    float m_Mass = 1.0f;
    int m_LayerMask = 0;
    bool m_IsActive = false;
    bool m_IsInitialized = false;
    DurationTimer m_StuckCheckTimer{true};
    DurationTimer m_CrashDamageTimer;
    engine::Vector3 m_SpawnPosition;
    engine::Quaternion m_SpawnRotation;
    engine::Ref<VehiclePrefabId> m_ID;
};

}  // namespace game
