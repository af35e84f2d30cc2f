// FightMovementDefinitions: the fight catalogue asset: the attack movements, the grabs, the victims' basic
// hit reactions and the victims' grab movements, each found by its tid.
#pragma once

#include <string>
#include <vector>

#include "engine/data/ScriptableObject.h"
#include "game/player/melee/FightMovementDefinition.h"

namespace game {

class FightMovementDefinitions : public engine::ScriptableObject {
public:
    std::vector<FightMovementDefinition> definitions;
    std::vector<FightMovementDefinition> grabDefinitions;
    std::vector<FightMovementDefinition> hitDefinitions;
    std::vector<FightMovementDefinition> customHitDefinitions;

    // The first movement of the list with the tid, null when none.
    static FightMovementDefinition* Find(std::vector<FightMovementDefinition>& list, const std::string& tid);

    static void Describe(engine::TypeBuilder<FightMovementDefinitions>& t);
};

}  // namespace game
