// StreetLampsBuilder: the breakable lamps of the city. Street lamps stand near the curb of every block's
// sidewalks, a few to a side, clear of the junctions, of the props, doors and spots the other builders put
// there, and of the player's start (a car driven hard into one breaks it into pieces). Apart from them, the
// park's north sidewalk keeps a row of old lamps that only come loose when hit; a quest sends the player to
// knock them down.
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

class StreetLampsBuilder {
public:
    static constexpr const char* Lamp = "Props/Lamp";
    static constexpr const char* OldLamp = "Props/OldLamp";
    // How far a lamp's foot stands inside the sidewalk from the curb.
    static constexpr float CurbInset = 0.5f;

    StreetLampsBuilder(const CityPlan& plan, engine::ContentLibrary& library)
        : plan_(plan), library_(library) {}

    // The root "OldLamps" with the old lamps; their quest counts what is below it.
    engine::GameObject* BuildOldLamps();
    // The root "StreetLamps": made last, it keeps clear of every object below the roots given (the city's
    // buildings and roads aside).
    engine::GameObject* BuildStreetLamps(const std::vector<engine::GameObject*>& roots);
    // The copies made, each with the template it copies.
    const std::vector<std::pair<const engine::GameObject*, std::string>>& Instances() const {
        return instances_;
    }

private:
    void Place(engine::GameObject* parent, const char* templateName, const std::string& name,
               const engine::Vector3& position);

    const CityPlan& plan_;
    engine::ContentLibrary& library_;
    std::vector<std::pair<const engine::GameObject*, std::string>> instances_;
};

}  // namespace citygen
