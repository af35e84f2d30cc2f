// CharacterModesHandler: derives the character's activity from whichever driver or module runs, in a fixed
// priority (drivers first), every time it is asked; nothing is stored. TryStopAll stops what runs.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/player/motor/CharacterMode.h"

namespace game {

class PlayerController;
class BikeDriver;
class CarDriver;
class BicycleDriver;
class GyroboardDriver;
class SkateboardDriver;
class HelicopterDriver;
class TankDriver;
class MechDriver;
class AirplaneDriver;
class AdvancedFightController;
class ShotController;
class GrenadeThrowController;
class GlideController;
class ClimbController;
class RopeController;
class FlyController;

class CharacterModesHandler : public engine::MonoBehaviour {
public:
    void Awake() override;

    CharacterMode GetRunningMode();
    // Stops the drivers of the street vehicles, the car and the helicopter, then the modules; the tank,
    // mech and airplane drivers and the glide keep running.
    void TryStopAll();

private:
    // Runtime state
    engine::Ref<PlayerController> playerController;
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
    engine::Ref<ClimbController> climbController;
    engine::Ref<RopeController> ropeController;
    engine::Ref<FlyController> flyController;
};

}  // namespace game
