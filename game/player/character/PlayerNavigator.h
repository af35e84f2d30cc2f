// PlayerNavigator: walks the player along the navigation mesh to the driver's handle of the car his car
// sensor senses, when the Vehicle button found no vehicle within reach, and reports the arrival so that the
// controller tries the drivers again through that handle. The walk ends on arrival, after 20 s (reported
// too: the drivers test the handle contact again, so a timeout without contact starts nothing), or on an
// interrupt, which only a forced one can do in its first 0.5 s.
//
// The component is enabled only during a walk (the player's template has it off); meanwhile the walker
// moves the character and the controller leaves the motor alone, and the player's agent replaces his
// navigation obstacle.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/core/services/DurationTimer.h"
#include "game/core/services/Event.h"

namespace engine {
class NavMeshAgent;
class NavMeshObstacle;
}  // namespace engine

namespace game {

class NavmeshWalker;
class VehicleHandleSensor;
class VehicleSensor;

class PlayerNavigator : public engine::MonoBehaviour {
public:
    static constexpr float PreventInterruptTime = 0.5f;
    static constexpr float Timeout = 20.0f;

    // Raised when the walk reached the handle or ran out of time.
    Event<> OnReachTargetHandle;

    // Walks to the driver's handle of the sensed car and aims the handle sensor at it; nothing without one.
    virtual void NavigateToVehicle();
    void NavigateTo(engine::Transform* target);
    // Ends the walk; without force not during its first 0.5 s.
    virtual void Interrupt(bool force);
    virtual bool Navigating() { return navigating; }
    engine::Transform* Target() const { return target.get(); }

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<PlayerNavigator>&) {}

private:
    // Runtime state
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::NavMeshObstacle> obstacle;
    engine::Ref<NavmeshWalker> walker;
    engine::Ref<VehicleHandleSensor> vehicleHandleSensor;
    engine::Ref<VehicleSensor> vehicleSensor;
    engine::Ref<engine::Transform> target;
    DurationTimer preventInterruptTimer;
    DurationTimer interruptTimer;
    bool navigating = false;
};

}  // namespace game
