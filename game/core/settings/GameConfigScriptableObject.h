// The edition configuration: which edition this build plays and the money that killed armed NPCs drop.
#pragma once

#include "engine/data/ScriptableObject.h"
#include "game/core/settings/GameTitle.h"

namespace game {

class GameConfigScriptableObject : public engine::ScriptableObject {
public:
    GameTitle title = GameTitle::Unspecified;
    int killMoneyPercentage = 0;  // chance in percent that a killed armed NPC drops money
    int minKillMoney = 0;         // the amount, uniform from the minimum to the maximum, both included
    int maxKillMoney = 0;

    static void Describe(engine::TypeBuilder<GameConfigScriptableObject>& t);
};

}  // namespace game
