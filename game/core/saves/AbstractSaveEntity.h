// A saved record over the preference store: a key under its parent's key ("{0}>{1}"), typed parameters
// under "{0}|Param:{1}", load and save with their events. A key that is absent reads as the default.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/core/services/EntityEventHandler.h"

namespace game {

class AbstractSaveEntity {
public:
    virtual ~AbstractSaveEntity() = default;
    AbstractSaveEntity(const AbstractSaveEntity&) = delete;
    AbstractSaveEntity& operator=(const AbstractSaveEntity&) = delete;

    // Raised after loading and after a save that wrote everything.
    EntityEventHandler OnLoad;
    EntityEventHandler OnSave;

    // Reads the entity's data, then raises OnLoad.
    void Load();
    // Writes the entity's data (with its children when asked), then raises OnSave. A value that cannot be
    // written keeps its previous stored value and is logged; the save then reports false and OnSave is not
    // raised, while the record in memory keeps its content for the next save.
    bool Save(bool includeChildren);
    const std::string& EntityKey() const { return entityKey; }

    // Removes every parameter key of the entity and its children from the store.
    virtual void Delete() = 0;
    // One debug line with the key and every value (sets as their sizes), then the children's lines.
    virtual void Dump() = 0;
    // Writes every parameter; returns whether all of them were written.
    virtual bool SaveData(bool includeChildren) = 0;
    virtual void LoadData() = 0;

protected:
    AbstractSaveEntity() = default;

    void GenerateEntityKey(const std::string& parentKey, const std::string& ownKey);
    std::string GetFullParamKey(const std::string& paramName) const;

    std::string GetString(const std::string& paramName) const;
    int GetInt(const std::string& paramName) const;
    float GetFloat(const std::string& paramName, float defaultValue) const;
    bool GetBool(const std::string& paramName, bool defaultValue) const;
    std::vector<std::string> GetStringArray(const std::string& paramName) const;
    std::set<std::string> GetStringHashSet(const std::string& paramName) const;

    void SaveParam(const std::string& paramName, const std::string& value);
    void SaveParam(const std::string& paramName, const char* value) {
        SaveParam(paramName, std::string(value));
    }
    void SaveParam(const std::string& paramName, int value);
    void SaveParam(const std::string& paramName, float value);
    void SaveParam(const std::string& paramName, bool value);
    // Arrays and sets report whether they were written (see StringArrayFormat).
    bool SaveParam(const std::string& paramName, const std::vector<std::string>& value);
    bool SaveParam(const std::string& paramName, const std::set<std::string>& value);
    void DeleteParam(const std::string& paramName);

private:
    std::string entityKey;
};

}  // namespace game
