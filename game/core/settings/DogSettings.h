// The dog settings: the dog kinds in the order of the player save's dog saves, the default dog, and the
// experience table of the levels.
#pragma once

#include <string>
#include <vector>

#include "engine/data/ScriptableObject.h"
#include "game/core/settings/DogSettingsItem.h"

namespace game {

class DogSettings : public engine::ScriptableObject {
public:
    std::vector<DogSettingsItem> dogs;
    std::string defaultDogID;
    int expPerKill = 0;
    float deathPenalty = 0.2f;
    std::vector<int> expTable;  // experience needed for each level, index = level

    const std::vector<DogSettingsItem>& Dogs() const { return dogs; }
    const std::string& DefaultDogID() const { return defaultDogID; }
    int ExpPerKill() const { return expPerKill; }
    float DeathPenalty() const { return deathPenalty; }

    // The first row with the id, null when none.
    const DogSettingsItem* GetItem(const std::string& id) const;
    const DogSettingsItem* operator[](const std::string& id) const { return GetItem(id); }
    // The highest level whose experience entry is reached; 0 below every entry.
    int GetLevel(int experience) const;
    // One above the highest level GetLevel can give.
    int GetMaxLevel() const { return static_cast<int>(expTable.size()); }

    static void Describe(engine::TypeBuilder<DogSettings>& t);
};

}  // namespace game
