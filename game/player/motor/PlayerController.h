// PlayerController: the player's input dispatcher. Each frame it reads the logical buttons and the touch
// stick, derives the running mode again before every decision, starts and stops the drivers and modules
// and feeds them; in each physics step it hands the movement to the character motor. A jump pressed in a
// frame is latched until the next physics step that drives the motor, however many steps (none, one or
// several) the engine runs between frames.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/core/services/DurationTimer.h"
#include "game/player/motor/CharacterMode.h"

namespace engine {
class CapsuleCollider;
class Rigidbody;
}  // namespace engine

namespace game {

class AbstractVehicleDriver;
class AdvancedFightController;
class AirplaneDriver;
class BicycleDriver;
class BikeDriver;
class CarDriver;
class CharacterControl;
class CharacterModesHandler;
class CharacterRotator;
class ClimbController;
class FlyController;
class GlideController;
class GrenadeThrowController;
class GyroboardDriver;
class Health;
class HelicopterDriver;
class HitHandler;
class LaserEyesController;
class MagicController;
class MagicShield;
class MechDriver;
class PlayerAnimatorHandler;
class PlayerMonitor;
class PlayerNavigator;
class RagdollHelper;
class RopeController;
class ShotController;
class SkateboardDriver;
class TankDriver;
class WeaponInventory;

class PlayerController : public engine::MonoBehaviour {
public:
    PlayerController() = default;
    // A copy keeps the switches and finds its own parts when it is created.
    PlayerController(const PlayerController& other)
        : engine::MonoBehaviour(other), kickEnabled(other.kickEnabled), controlled(other.controlled) {}

    // The kick button counts only while set.
    bool kickEnabled = true;
    // Shops, the character selector and the control deactivators take the player's input away with it.
    bool controlled = true;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

    // Not dead, not ragdolled, not taking a hit, and controlled.
    bool Controlled();
    // In a car, on a bike, bicycle, gyroboard or skateboard, in a helicopter, tank or mech (not an airplane).
    bool UseVehicle() const;
    // Tries the drivers in the fixed order; true as soon as one runs.
    bool TryRunVehicle(bool useTargetTrigger);
    CharacterMode RunningMode() const { return runningMode; }
    // The jump latch: set by a frame's jump press, cleared by the physics step that hands it to the motor.
    bool JumpLatched() const { return jump; }

    void BeforeVehicleControllerStart();
    void OnReachTargetHandle();
    void OnRaggdolled(bool ragdolled);

    static void Describe(engine::TypeBuilder<PlayerController>& t);

private:
    CharacterMode Mode();
    void JumpCapsuleAdjustment();
    void WalkTreeBlending(bool attackHeld);
    // The camera's forward with its height removed, and its right.
    void CameraAxes(engine::Vector3& forward, engine::Vector3& right);
    AbstractVehicleDriver* DriverOf(CharacterMode mode) const;
    bool NavigatorWalking() const;

    // Runtime state
    CharacterMode runningMode = CharacterMode::Default;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<PlayerAnimatorHandler> animatorHandler;
    engine::Ref<CharacterControl> characterControl;
    engine::Ref<CharacterModesHandler> modesHandler;
    engine::Ref<Health> health;
    engine::Ref<HitHandler> hitHandler;
    engine::Ref<PlayerNavigator> navigator;
    engine::Ref<BikeDriver> bikeDriver;
    engine::Ref<CarDriver> carDriver;
    engine::Ref<BicycleDriver> bicycleDriver;
    engine::Ref<GyroboardDriver> gyroboardDriver;
    engine::Ref<SkateboardDriver> skateboardDriver;
    engine::Ref<HelicopterDriver> helicopterDriver;
    engine::Ref<TankDriver> tankDriver;
    engine::Ref<MechDriver> mechDriver;
    engine::Ref<AirplaneDriver> airplaneDriver;
    engine::Ref<AdvancedFightController> fightController;
    engine::Ref<ShotController> shotController;
    engine::Ref<GrenadeThrowController> grenadeController;
    engine::Ref<GlideController> glideController;
    engine::Ref<WeaponInventory> weaponInvetory;
    engine::Ref<RagdollHelper> ragdollHelper;
    engine::Ref<ClimbController> climbController;
    engine::Ref<RopeController> ropeController;
    engine::Ref<FlyController> flyController;
    engine::Ref<LaserEyesController> laserEyesController;
    engine::Ref<MagicController> magicController;
    engine::Ref<MagicShield> magicShield;
    engine::Ref<CharacterRotator> characterRotator;
    engine::Ref<PlayerMonitor> playerMonitor;
    engine::Ref<engine::Transform> cameraTransform;
    engine::Vector3 cameraForward;
    engine::Vector3 move;
    engine::Ref<engine::CapsuleCollider> capsuleCollider;
    float colPosition = 1.0f;
    bool jump = false;
    bool crouch = false;
    bool ragdolledInFightMode = false;
    bool heightJumpBool = false;
    float counter1 = 0.0f;
    DurationTimer delayJumpTimer;
};

}  // namespace game
