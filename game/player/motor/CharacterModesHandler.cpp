/*
 * Awake looks up the character's possible drivers and modules once and keeps references to them.
 * Both other methods then poll those references through the Runs helper, which treats an absent
 * part as one that isn't running, so one handler serves characters with different sets of parts.
 * GetRunningMode only reads, while TryStopAll ends activities. Before Awake the references are
 * empty: the mode comes out as Default and there is nothing to stop.
 */
#include "game/player/motor/CharacterModesHandler.h"

#include "engine/core/GameObject.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/player/melee/AdvancedFightController.h"
#include "game/player/modules/ClimbController.h"
#include "game/player/modules/FlyController.h"
#include "game/player/modules/GlideController.h"
#include "game/player/modules/RopeController.h"
#include "game/player/motor/PlayerController.h"
#include "game/player/weapons/GrenadeThrowController.h"
#include "game/player/weapons/ShotController.h"
#include "game/vehicles/drivers/AirplaneDriver.h"
#include "game/vehicles/drivers/BicycleDriver.h"
#include "game/vehicles/drivers/BikeDriver.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/drivers/GyroboardDriver.h"
#include "game/vehicles/drivers/HelicopterDriver.h"
#include "game/vehicles/drivers/MechDriver.h"
#include "game/vehicles/drivers/SkateboardDriver.h"
#include "game/vehicles/drivers/TankDriver.h"

namespace game {

using CustomUnityExtensions::GetComponentSafe;

// The lookup happens once, so a driver or module added to the object later stays unknown to this
// handler.
void CharacterModesHandler::Awake() {
    engine::GameObject* o = gameObject();
    playerController = o->GetComponent<PlayerController>();
    bikeDriver = GetComponentSafe<BikeDriver>(o);
    carDriver = GetComponentSafe<CarDriver>(o);
    bicycleDriver = GetComponentSafe<BicycleDriver>(o);
    gyroboardDriver = GetComponentSafe<GyroboardDriver>(o);
    skateboardDriver = GetComponentSafe<SkateboardDriver>(o);
    helicopterDriver = o->GetComponent<HelicopterDriver>();
    tankDriver = o->GetComponent<TankDriver>();
    mechDriver = o->GetComponent<MechDriver>();
    airplaneDriver = o->GetComponent<AirplaneDriver>();
    fightController = o->GetComponent<AdvancedFightController>();
    shotController = GetComponentSafe<ShotController>(o);
    grenadeController = o->GetComponent<GrenadeThrowController>();
    glideController = o->GetComponent<GlideController>();
    climbController = o->GetComponent<ClimbController>();
    ropeController = o->GetComponent<RopeController>();
    flyController = o->GetComponent<FlyController>();
}

namespace {
// Whether a present driver or module runs; an absent one does not.
template <typename T>
bool Runs(const engine::Ref<T>& part) {
    // The presence test has to come first, as it guards the call through the reference.
    return part && part->Running();
}
}  // namespace

// The first running part decides, so the order of the tests matters whenever two run at once. With
// both the car driver and the gun running the answer is Car; Gun comes out only when no driver and
// no melee fight runs.
CharacterMode CharacterModesHandler::GetRunningMode() {
    if (Runs(bikeDriver))
        return CharacterMode::Bike;
    if (Runs(carDriver))
        return CharacterMode::Car;
    if (Runs(bicycleDriver))
        return CharacterMode::Bicycle;
    if (Runs(gyroboardDriver))
        return CharacterMode::Gyroboard;
    if (Runs(skateboardDriver))
        return CharacterMode::Skateboard;
    if (Runs(helicopterDriver))
        return CharacterMode::Helicopter;
    if (Runs(tankDriver))
        return CharacterMode::Tank;
    if (Runs(mechDriver))
        return CharacterMode::Mech;
    if (Runs(airplaneDriver))
        return CharacterMode::Airplane;
    if (Runs(fightController))
        return CharacterMode::AdvancedFight;
    if (Runs(shotController))
        return CharacterMode::Gun;
    if (Runs(grenadeController))
        return CharacterMode::Grenade;
    if (Runs(glideController))
        return CharacterMode::Glide;
    if (Runs(climbController))
        return CharacterMode::Climb;
    if (Runs(ropeController))
        return CharacterMode::Rope;
    if (Runs(flyController))
        return CharacterMode::Fly;
    // Reached only when no part runs. An object without a PlayerController counts as Default, and
    // the null test before the read keeps that case valid; Uncontrolled needs a PlayerController
    // whose controlled flag is off.
    if (!playerController || playerController->controlled)
        return CharacterMode::Default;
    return CharacterMode::Uncontrolled;
}

// Each part is asked right before its own Stop, so one that ended as a result of an earlier Stop
// is skipped.
void CharacterModesHandler::TryStopAll() {
    // Generic because each reference has its own type.
    auto stop = [](auto& part) {
        if (Runs(part))
            part->Stop();
    };
    stop(bikeDriver);
    stop(carDriver);
    stop(bicycleDriver);
    stop(gyroboardDriver);
    stop(skateboardDriver);
    stop(helicopterDriver);
    stop(fightController);
    stop(shotController);
    stop(grenadeController);
    stop(climbController);
    stop(ropeController);
    stop(flyController);
}

}  // namespace game
