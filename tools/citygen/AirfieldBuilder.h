// AirfieldBuilder: the airfield at the city's southern edge, in the strip between the ring street and the
// city wall: a helipad with the player's helicopter (its deck is the scene's "HeliGroundCollider") and a
// runway with the player's airplane (kept free of walkers), the airplane border checker, a control tower with
// its turning radar, the water-cannon tank beside it, and the helicopter's climb lever, the scene service
// its flight control reads.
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

class CityLooks;

class AirfieldBuilder {
public:
    // The helipad's middle on the ground, south of the park's column.
    static constexpr engine::Vector3 Helipad{-30.0f, 0.0f, -193.5f};
    static constexpr float HelipadSize = 11.0f;
    static constexpr float DeckHeight = 0.3f;
    static constexpr float TowerHeight = 12.0f;
    // The runway's western end, and its length east along the strip.
    static constexpr engine::Vector3 RunwayStart{-15.0f, 0.0f, -193.5f};
    static constexpr float RunwayLength = 190.0f;
    // The strip between the sidewalk and the city wall, which the runway's keep-off volume spans.
    static constexpr float StripWidth = 13.0f;
    static constexpr float RunwayMargin = 10.0f;
    static constexpr int NotWalkableArea = 1;

    AirfieldBuilder(const CityPlan& plan, engine::ContentLibrary& library, CityLooks& looks)
        : plan_(plan), library_(library), looks_(looks) {}

    // Root objects: each vehicle is one, as drivers find a vehicle's hub on the root of what they touch.
    std::vector<engine::GameObject*> Build();
    const std::vector<std::pair<const engine::GameObject*, std::string>>& Instances() const {
        return instances_;
    }

private:
    const CityPlan& plan_;
    engine::ContentLibrary& library_;
    CityLooks& looks_;
    std::vector<std::pair<const engine::GameObject*, std::string>> instances_;
};

}  // namespace citygen
