// One quest of the quest settings: its kind, text ids, rewards and the editions that do not offer it.
#pragma once

#include <vector>

#include "game/core/settings/GameTitle.h"
#include "game/core/settings/QuestType.h"
#include "game/core/settings/SettingsItem.h"
#include "game/gameplay/quests/QuestReward.h"

namespace game {

struct QuestSettingsItem : SettingsItem {
    QuestType Type = QuestType::Unrepeatable;
    int NameID = 0;
    int DescriptionID = 0;
    QuestReward StartReward;
    QuestReward FinishReward;
    std::vector<GameTitle> UnsupportedGames;

    // False when UnsupportedGames lists the edition.
    bool IsGameSupported(GameTitle title) const;

    static void Describe(engine::TypeBuilder<QuestSettingsItem>& t);
};

}  // namespace game
