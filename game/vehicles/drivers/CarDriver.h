// CarDriver: the driver of cars, the service cars included, and the only one that seats passengers. It
// plays the whole car sequence each frame: the walk to the handle of its side, the pull-out of a seated
// driver, the door opening (to 45 degrees, -45 on the passenger's side), the get-in, the door closing from
// inside, sitting and taking the car over; and on the way out the door, the get-out and the door closing.
#pragma once

#include "game/core/animation/AnimatorEventBugFix.h"
#include "game/vehicles/drivers/AbstractVehicleDriver.h"

namespace game {

class CarDriver : public AbstractVehicleDriver {
public:
    // Door slots of the car's own event guard.
    static constexpr int CloseDoorInsideSlot = 0;
    static constexpr int CloseDoorOutsideSlot = 1;
    static constexpr int OpenDoorSlot = 2;
    static constexpr float DoorAngle = 45.0f;

    CarDriver() : carEventBugFix(3) {}
    CarDriver(const CarDriver& other) : AbstractVehicleDriver(other), carEventBugFix(3) {}

    // Set by RunPassenger: the passenger is not to be bailed out of a damaged car.
    bool StayInCar = false;

    VehicleType GetVehicleType() const override { return VehicleType::Car; }
    AnimatorState* GetSittingState() override;
    AnimatorState* GetThrowOutDriverState() override;
    bool GetUseVehicleParameter() const override;
    void SetUseVehicleParameter(bool useVehicle) override;
    void ClearBeforeRun() override;
    void OnResetStates() override { StayInCar = false; }
    void Stop() override;

    // Enters as passenger through the target handle and records stayInCar (also when nothing started).
    void RunPassenger(bool stayInCar);
    // Hides the default melee weapon while seated, shows it again on foot.
    void SetDefaultWeaponVisibility();

    void Update() override;

    // Animation events of the door clips, called by name.
    void OnOpenDoor();
    void OnCloseDoor();

    static void Describe(engine::TypeBuilder<CarDriver>& t);

private:
    void TurnDoor(float openFraction, float degreesPerSecond, float deltaTime);
    void SitDown();

    // Runtime state
    AnimatorEventBugFix carEventBugFix;
};

}  // namespace game
