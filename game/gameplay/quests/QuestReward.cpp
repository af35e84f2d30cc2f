/*
 * Describes the reward's amount to the type system under the name Amount.
 */
#include "game/gameplay/quests/QuestReward.h"

#include "engine/data/Field.h"

namespace game {

void QuestReward::Describe(engine::TypeBuilder<QuestReward>& t) {
    engine::Field(t, "Amount", &QuestReward::Amount);
}

}  // namespace game
