// PlayerMonitor: answers what other parts of the game keep asking about the player: how far a point is,
// whether and in what vehicle he sits (car, bike, bicycle, gyroboard or skateboard; aircraft, tanks and the
// mech are not asked), whether he drives a fire or garbage truck and which garbage-truck actions are
// possible now. It also owns and runs the player's interaction sensor.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/gameplay/interaction/InteractiveObjectSensor.h"

namespace game {

class BicycleDriver;
class BikeDriver;
class CarDriver;
class GyroboardDriver;
class PlayerGarbageTruckControl;
class SkateboardDriver;
class VehicleComponents;

class PlayerMonitor : public engine::MonoBehaviour {
public:
    PlayerMonitor() = default;
    // A copy owns a fresh sensor and finds its drivers when it is created.
    PlayerMonitor(const PlayerMonitor& other) : engine::MonoBehaviour(other) {}

    InteractiveObjectSensor& interactiveObjectSensor() { return sensor; }

    float GetDistance(const engine::Vector3& positionFrom) const;
    // False without a car driver; else whether any of the five street and car drivers sits.
    bool SittingInVehicle() const;
    // The vehicle of the first of the car, bike, bicycle, gyroboard and skateboard drivers that has one.
    VehicleComponents* GetVehicle() const;
    // The car driver's vehicle is a fire truck (seated or not).
    virtual bool UsingFiretruck() const;
    // Seated in a garbage truck.
    virtual bool UsingGarbageTruck() const;
    // What the car driver's garbage truck can do now (seated or not); false outside one.
    virtual bool canCollectContainer() const;
    virtual bool canPitchforkUp() const;
    virtual bool canPitchforkDown() const;
    virtual bool canStartDump() const;
    virtual bool canEndDump() const;

    void Awake() override;
    void Update() override { sensor.Update(); }

    static void Describe(engine::TypeBuilder<PlayerMonitor>&) {}

private:
    PlayerGarbageTruckControl* GarbageTruck() const;

    // Runtime state
    engine::Ref<CarDriver> carDriver;
    engine::Ref<BikeDriver> bikeDriver;
    engine::Ref<BicycleDriver> bicycleDriver;
    engine::Ref<GyroboardDriver> gyroboardDriver;
    engine::Ref<SkateboardDriver> skateboardDriver;
    InteractiveObjectSensor sensor;
};

}  // namespace game
