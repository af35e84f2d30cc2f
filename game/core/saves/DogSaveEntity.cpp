/*
 * Keeps one dog's six values in the preference store and brings its numbers into range as they are
 * read back. It has no children, so SaveData ignores its flag.
 */
#include "game/core/saves/DogSaveEntity.h"

#include "engine/core/Log.h"
#include "game/core/saves/SavedNumbers.h"

namespace game {

DogSaveEntity::DogSaveEntity(const std::string& parentKey, const std::string& key) : settingsID_(key) {
    GenerateEntityKey(parentKey, key);
}

void DogSaveEntity::Delete() {
    // This list has to match the keys in SaveData, or a parameter would outlive the deletion.
    for (const char* key : {ExperienceKey, IsDeadKey, LevelKey, IsOwnedKey, NameKey, SlotKey})
        DeleteParam(key);
}

void DogSaveEntity::Dump() {
    engine::Debug::LogFormat("{0}: experience={1}, isDead={2}, level={3}, isOwned={4}, name={5}, slot={6}",
                             EntityKey(), experience, isDead, level, isOwned, name, slot);
}

bool DogSaveEntity::SaveData(bool) {
    SaveParam(ExperienceKey, experience);
    SaveParam(IsDeadKey, isDead);
    SaveParam(LevelKey, level);
    SaveParam(IsOwnedKey, isOwned);
    SaveParam(NameKey, name);
    SaveParam(SlotKey, slot);
    return true;
}

void DogSaveEntity::LoadData() {
    experience = NotNegative(GetInt(ExperienceKey));
    isDead = GetBool(IsDeadKey, false);
    level = NotNegative(GetInt(LevelKey));
    isOwned = GetBool(IsOwnedKey, false);
    name = GetString(NameKey);
    slot = GetInt(SlotKey);
    // Slots 0 to 3 pass unchanged, while a stored 4 or -1 becomes 0.
    if (slot < 0 || slot > 3)
        slot = 0;  // no slot
}

}  // namespace game
