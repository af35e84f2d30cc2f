// GaragesBuilder: the player's garages in the generated city: two sheds on the park's lawn, each opening
// onto a street, with a sliding door, the interior that keeps a vehicle, the zone in front of the door
// and the place a kept vehicle comes back at.
#pragma once

#include <vector>

#include "tools/citygen/CityLooks.h"
#include "tools/citygen/CityPlan.h"

namespace engine {
class ContentLibrary;
class GameObject;
}  // namespace engine

namespace citygen {

class GaragesBuilder {
public:
    GaragesBuilder(const CityPlan& plan, engine::ContentLibrary& library, CityLooks& looks)
        : plan_(plan), library_(library), looks_(looks) {}

    engine::GameObject* Build();

private:
    // A garage whose door faces the given way (yaw degrees, 180: south) with its floor centre at the point.
    void MakeGarage(engine::GameObject* parent, int number, const engine::Vector3& at, float yaw);
    // A spot on the park's lawn near its edge toward a street (north or south) clear of the trees.
    engine::Vector3 ClearSpot(bool north) const;

    const CityPlan& plan_;
    engine::ContentLibrary& library_;
    CityLooks& looks_;
};

}  // namespace citygen
