/*
 * Binds the edition and the money drop values to their data keys, with no range check at this
 * point.
 */
#include "game/core/settings/GameConfigScriptableObject.h"

#include "engine/data/Field.h"

namespace game {

void GameConfigScriptableObject::Describe(engine::TypeBuilder<GameConfigScriptableObject>& t) {
    t.Base<engine::ScriptableObject>();
    engine::Field(t, "title", &GameConfigScriptableObject::title);
    // A whole percent, not a fraction: 25 means one kill in four on average.
    engine::Field(t, "killMoneyPercentage", &GameConfigScriptableObject::killMoneyPercentage);
    engine::Field(t, "minKillMoney", &GameConfigScriptableObject::minKillMoney);
    engine::Field(t, "maxKillMoney", &GameConfigScriptableObject::maxKillMoney);
}

}  // namespace game
