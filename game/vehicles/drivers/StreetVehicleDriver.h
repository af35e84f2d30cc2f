// StreetVehicleDriver: the shared walk of the bicycle, gyroboard and skateboard drivers. The vehicle stays
// parked upright while its rider walks to the handle, gets on, gets off or pulls a rider off; once the
// riding state runs the rider takes it over (street mode Player for the player, AI for an NPC) and the
// player gets his riding camera and the Bicycle panel. Each kind says its states, its approach handle,
// when the get-on moves onto the seat and what else it does on the way.
#pragma once

#include "game/vehicles/drivers/AbstractVehicleDriver.h"

namespace game {

class StreetVehicleModesHelper;

class StreetVehicleDriver : public AbstractVehicleDriver {
public:
    // Fraction of the get-off after which the rider moves to the handle.
    static constexpr float GetOffMoveFraction = 0.4f;

    StreetVehicleDriver() = default;
    StreetVehicleDriver(const StreetVehicleDriver& other) : AbstractVehicleDriver(other) {}

    void SetVehicled(bool vehicled, VehicleComponents* vehicleComponents1, bool fixRotation) override;
    void Update() override;

    static void Describe(engine::TypeBuilder<StreetVehicleDriver>& t) { t.Base<AbstractVehicleDriver>(); }

protected:
    virtual AnimatorState* GetOnState() = 0;
    virtual AnimatorState* GetOffState() = 0;
    // The handle the approach walks to.
    virtual engine::Transform* ApproachTarget();
    // The approach keeps the vehicle parked (not the skateboard's).
    virtual bool ParksOnApproach() const { return true; }
    // Fraction of the get-on after which the rider moves onto the seat.
    virtual float GetOnMoveFraction() const { return 0.0f; }
    // Every frame of a running entry, before the phases.
    virtual void BeforePhases() {}
    virtual void OnArrivedAtHandle() {}
    virtual void WhileGettingOn() {}
    // Prepares the vehicle before the base seats the character (a loose vehicle is stood up).
    virtual void PrepareVehicle(VehicleComponents* vehicle);
    // The player's camera on taking the vehicle over.
    virtual void ShowRidingCamera();

    StreetVehicleModesHelper* Street() const;
    void Park() const;

private:
    void TakeOverStreetVehicle();
};

}  // namespace game
