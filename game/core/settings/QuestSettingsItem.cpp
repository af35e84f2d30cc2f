/*
 * Binds one quest row to its data keys, on top of those of the base, and tests whether an edition
 * may offer the quest.
 */
#include "game/core/settings/QuestSettingsItem.h"

#include <algorithm>

#include "engine/data/Field.h"

namespace game {

void QuestSettingsItem::Describe(engine::TypeBuilder<QuestSettingsItem>& t) {
    t.Base<SettingsItem>();
    engine::Field(t, "Type", &QuestSettingsItem::Type);
    engine::Field(t, "NameID", &QuestSettingsItem::NameID);
    engine::Field(t, "DescriptionID", &QuestSettingsItem::DescriptionID);
    engine::Field(t, "StartReward", &QuestSettingsItem::StartReward);
    engine::Field(t, "FinishReward", &QuestSettingsItem::FinishReward);
    engine::Field(t, "UnsupportedGames", &QuestSettingsItem::UnsupportedGames);
}

bool QuestSettingsItem::IsGameSupported(GameTitle title) const {
    // The list names exclusions: an empty one supports every edition, while {Lathe} gives false
    // for Lathe alone.
    return std::find(UnsupportedGames.begin(), UnsupportedGames.end(), title) == UnsupportedGames.end();
}

}  // namespace game
