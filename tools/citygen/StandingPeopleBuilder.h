// StandingPeopleBuilder: NPC humans standing in the streets, copies of the "Pedestrian" template, to fight
// and to shoot at: one at the south end of the park's sidewalk, past the pick-ups south of the player's
// start, one a few steps ahead of the start beside his way north, and one on a sidewalk of about every third
// block (none in the start's column of blocks, whose sidewalks are a straight run north and south). They
// stand where they are placed until something moves them.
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
    // Where the two beside the start stand: down the sidewalk south of it, and ahead of it to the west.
    static constexpr float SouthOfStart = 24.0f;
    static constexpr engine::Vector3 AheadOfStart{-1.3f, 0, 8};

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
