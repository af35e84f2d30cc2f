// The quests the providers offer, each with its settings id.
#pragma once

#include <string>
#include <vector>

#include "engine/data/ScriptableObject.h"
#include "game/core/settings/QuestSettingsItem.h"

namespace game {

class QuestSettings : public engine::ScriptableObject {
public:
    std::vector<QuestSettingsItem> Quests;

    // The first row with the id; null, with an error, when there is none.
    const QuestSettingsItem* GetQuest(const std::string& id) const;
    // The same without the error.
    const QuestSettingsItem* operator[](const std::string& id) const;

    static void Describe(engine::TypeBuilder<QuestSettings>& t);
};

}  // namespace game
