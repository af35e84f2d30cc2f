// AirfieldBuilder: the aircraft at the city's edge: a helipad in the strip between the southern ring street
// and the city wall with the player's helicopter on it (its deck is the scene's "HeliGroundCollider"), and
// the helicopter's climb lever, the scene service its flight control reads.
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
