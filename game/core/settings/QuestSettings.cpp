/*
 * Binds the quest list and finds quests by id. The operator does the search silently, and GetQuest
 * adds the error on top of it.
 */
#include "game/core/settings/QuestSettings.h"

#include "engine/core/Log.h"
#include "engine/data/Field.h"

namespace game {

void QuestSettings::Describe(engine::TypeBuilder<QuestSettings>& t) {
    t.Base<engine::ScriptableObject>();
    engine::Field(t, "Quests", &QuestSettings::Quests);
}

const QuestSettingsItem* QuestSettings::operator[](const std::string& id) const {
    // An empty id matches nothing, not even a row whose own id was left empty.
    if (id.empty())
        return nullptr;
    for (const QuestSettingsItem& quest : Quests) {
        if (quest.ID() == id)
            return &quest;
    }
    return nullptr;
}

const QuestSettingsItem* QuestSettings::GetQuest(const std::string& id) const {
    // An empty id comes back null here as well, so it is logged like an unknown one.
    const QuestSettingsItem* quest = (*this)[id];
    if (!quest)
        engine::Debug::LogErrorFormat("QuestID [{0}] does not exist", id);
    return quest;
}

}  // namespace game
