/*
 * Registers the objective base class together with the quest, its manager and its provider; the
 * individual objective kinds are not among the types named here.
 */
#include "game/gameplay/quests/GameplayQuestsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/quests/GameplayObjective.h"
#include "game/gameplay/quests/Quest.h"
#include "game/gameplay/quests/QuestManager.h"
#include "game/gameplay/quests/QuestProvider.h"

namespace game {

void RegisterGameplayQuestsTypes() {
    engine::TypeOf<GameplayObjective>();
    engine::TypeOf<Quest>();
    engine::TypeOf<QuestManager>();
    engine::TypeOf<QuestProvider>();
}

}  // namespace game
