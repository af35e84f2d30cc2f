// CombatVehiclesBuilder: the tank and the two mechs (one with a jetpack, one with a roller) parked on the
// park's lawn west of the player's start, past the bicycles and gyroboards, south of the bicycles' way west
// and of the skatepark (the mechs west of it): the tank facing south, the mechs facing north, their handles
// (the tank's behind it, the mechs' in front of them) on the line a walk west from just south of the start
// follows; and a sedan parked across the lawn in front of the tank's gun.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "tools/citygen/CityPlan.h"

namespace engine {
class ContentLibrary;
class GameObject;
}  // namespace engine

namespace citygen {

class CombatVehiclesBuilder {
public:
    // Where each stands, from the player's start (metres; yaw in degrees, 0 faces north).
    static constexpr engine::Vector3 TankFromStart{-15.5f, 0.02f, -4.5f};
    static constexpr float TankYaw = 180.0f;
    static constexpr engine::Vector3 MechFromStart{-30.5f, 0.02f, -3.0f};
    static constexpr engine::Vector3 RollerMechFromStart{-40.5f, 0.02f, -3.0f};
    static constexpr float MechYaw = 0.0f;
    static constexpr float TargetCarYaw = 90.0f;
    static constexpr engine::Vector3 TargetCarFromStart{-15.5f, 0.02f, -18.0f};

    CombatVehiclesBuilder(const CityPlan& plan, engine::ContentLibrary& library)
        : plan_(plan), library_(library) {}

    // Each vehicle is a root object: drivers and weapons find a vehicle's hub on the root of what they touch.
    std::vector<engine::GameObject*> Build();
    // The copies made, each with the template it copies, for the scene to name them as such.
    const std::vector<std::pair<const engine::GameObject*, std::string>>& Instances() const {
        return instances_;
    }

private:
    void Place(std::vector<engine::GameObject*>& roots, const std::string& templateName,
               const engine::Vector3& fromStart, float yaw);

    const CityPlan& plan_;
    engine::ContentLibrary& library_;
    std::vector<std::pair<const engine::GameObject*, std::string>> instances_;
};

}  // namespace citygen
