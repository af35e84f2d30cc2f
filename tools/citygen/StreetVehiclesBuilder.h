// StreetVehiclesBuilder: the bikes and boards standing in the city for anyone to take: two bicycles and two
// gyroboards on the park's lawn a short walk west of the player's start, facing west into the park (and out
// of the line between the camera and the player when he looks east from the start), and two skateboards
// a little north of them facing the skatepark; two motorbikes at the curb of the street beside the start.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/citygen/CityPlan.h"

namespace engine {
class ContentLibrary;
class GameObject;
}  // namespace engine

namespace citygen {

class StreetVehiclesBuilder {
public:
    static constexpr const char* Bicycle = "Vehicles/Bicycle";
    static constexpr const char* Gyroboard = "Vehicles/Gyroboard";
    static constexpr const char* Skateboard = "Vehicles/Skateboard";
    static constexpr const char* Motorbike = "Vehicles/Motorbike";
    // The nearer bicycle, relative to the start.
    static constexpr engine::Vector3 FirstBicycle{-7.5f, 0, 0.7f};
    static constexpr engine::Vector3 FirstSkateboard{-5.0f, 0, 3.0f};
    static constexpr engine::Vector3 FirstMotorbike{2.3f, -0.15f, 2.5f};

    StreetVehiclesBuilder(const CityPlan& plan, engine::ContentLibrary& library)
        : plan_(plan), library_(library) {}

    // Each vehicle is a root of the scene: drivers find a vehicle's hub on the root of its handle.
    std::vector<engine::GameObject*> Build();
    // The copies made, each with the template it copies.
    const std::vector<std::pair<const engine::GameObject*, std::string>>& Instances() const {
        return instances_;
    }

private:
    void Place(const char* templateName, const std::string& name, const engine::Vector3& offset, float yaw);

    const CityPlan& plan_;
    engine::ContentLibrary& library_;
    std::vector<engine::GameObject*> roots_;
    std::vector<std::pair<const engine::GameObject*, std::string>> instances_;
};

}  // namespace citygen
