/*
 * Binds the dog settings to their data keys and answers two lookups: a dog kind by its id, and a
 * level by experience.
 */
#include "game/core/settings/DogSettings.h"

#include "engine/data/Field.h"

namespace game {

void DogSettings::Describe(engine::TypeBuilder<DogSettings>& t) {
    t.Base<engine::ScriptableObject>();
    engine::Field(t, "dogs", &DogSettings::dogs);
    engine::Field(t, "defaultDogID", &DogSettings::defaultDogID);
    engine::Field(t, "expPerKill", &DogSettings::expPerKill);
    engine::Field(t, "deathPenalty", &DogSettings::deathPenalty);
    engine::Field(t, "expTable", &DogSettings::expTable);
}

const DogSettingsItem* DogSettings::GetItem(const std::string& id) const {
    for (const DogSettingsItem& item : dogs) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

int DogSettings::GetLevel(int experience) const {
    // Runs from the top down, so the first entry reached is the highest. With {0, 100, 300}, 150
    // fails at 300 and gives level 1. An empty table skips the loop.
    for (int level = GetMaxLevel() - 1; level >= 0; --level) {
        if (experience >= expTable[static_cast<size_t>(level)])
            return level;
    }
    return 0;
}

}  // namespace game
