// PickupsBuilder: what lies in the streets to pick up, one root: the drop factories of money, heal boxes
// and armor (scene services, over their templates in content/Templates/Pickups), a spot for each pick-up
// the city places (money, heal boxes, armor, guns' ammunition and crates of throwables and sticky rockets
// on the sidewalks, a few beside the player's start), and the coins of the level goals on sidewalks, in the
// park and on climbable roofs. Every spot and coin hides itself while the player is far away.
#pragma once

#include "tools/citygen/CityPlan.h"

namespace engine {
class ContentLibrary;
class GameObject;
}  // namespace engine
namespace game {
class QuestsManager;
}

namespace citygen {

// A point in the middle of one of the block's four sidewalks (0 north, 1 east, 2 south, 3 west), `along`
// of the way down it.
engine::Vector3 OnSidewalk(const CityPlan::Block& block, int side, float along);

class PickupsBuilder {
public:
    static constexpr int CoinCount = 31;

    PickupsBuilder(const CityPlan& plan, engine::ContentLibrary& library) : plan_(plan), library_(library) {}

    // The coins count themselves through the goals' manager.
    engine::GameObject* Build(game::QuestsManager* goals);

private:
    const CityPlan& plan_;
    engine::ContentLibrary& library_;
};

}  // namespace citygen
