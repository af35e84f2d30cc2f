// StandingPeopleBuilder: NPC humans standing in the streets, copies of the "Pedestrian" template, to fight
// and to shoot at: one at the south end of the park's sidewalk, past the pick-ups south of the player's
// start, and one on a sidewalk of about every third block (none in the start's column of blocks, whose
// sidewalks are a straight run north and south). They stand where they are placed until something moves
// them.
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

class StandingPeopleBuilder {
public:
    // How far south of the start the first one stands.
    static constexpr float NearStart = 24.0f;

    StandingPeopleBuilder(const CityPlan& plan, engine::ContentLibrary& library)
        : plan_(plan), library_(library) {}

    engine::GameObject* Build();
    // The copies made, each with the template it copies, for the scene to name them as such.
    const std::vector<std::pair<const engine::GameObject*, std::string>>& Instances() const {
        return instances_;
    }

private:
    const CityPlan& plan_;
    engine::ContentLibrary& library_;
    std::vector<std::pair<const engine::GameObject*, std::string>> instances_;
};

}  // namespace citygen
