// One dog kind's saved state, a child of the player save keyed by the kind's settings id.
#pragma once

#include <string>

#include "game/core/saves/AbstractSaveEntity.h"

namespace game {

class DogSaveEntity : public AbstractSaveEntity {
public:
    static constexpr const char* ExperienceKey = "experience";
    static constexpr const char* IsDeadKey = "isDead";
    static constexpr const char* LevelKey = "level";
    static constexpr const char* IsOwnedKey = "isOwned";
    static constexpr const char* NameKey = "name";
    static constexpr const char* SlotKey = "slot";

    // The key is the dog kind's settings id.
    DogSaveEntity(const std::string& parentKey, const std::string& key);

    const std::string& SettingsID() const { return settingsID_; }
    void SetSettingsID(std::string id) { settingsID_ = std::move(id); }
    // The dog slot: none 0, primary 1, secondary 2, tertiary 3.
    int Slot() const { return slot; }
    void SetSlot(int value) { slot = value; }

    int experience = 0;
    bool isDead = false;
    int level = 0;
    bool isOwned = false;
    std::string name;
    int slot = 0;

    void Delete() override;
    void Dump() override;
    bool SaveData(bool includeChildren) override;
    void LoadData() override;

private:
    std::string settingsID_;
};

}  // namespace game
