/*
 * Builds the full key of each parameter and passes typed values to and from PlayerPrefs under it.
 * A derived class has to call GenerateEntityKey before it reads or writes, since every access goes
 * through GetFullParamKey. Load and Save wrap the derived LoadData and SaveData and raise the
 * events afterwards, so listeners find the work done.
 */
#include "game/core/saves/AbstractSaveEntity.h"

#include "engine/core/Format.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/saves/StringArrayFormat.h"

namespace game {

using engine::PlayerPrefs;

void AbstractSaveEntity::Load() {
    LoadData();
    OnLoad.Raise(this);
}

bool AbstractSaveEntity::Save(bool includeChildren) {
    // A failure skips the event only; parameters that were written before or after the failing one
    // stay written.
    if (!SaveData(includeChildren))
        return false;
    OnSave.Raise(this);
    return true;
}

void AbstractSaveEntity::GenerateEntityKey(const std::string& parentKey, const std::string& ownKey) {
    entityKey = engine::Format("{0}>{1}", parentKey, ownKey);
}

std::string AbstractSaveEntity::GetFullParamKey(const std::string& paramName) const {
    // Parameter "ammo" of entity "A>B" is stored under "A>B|Param:ammo". Changing this format
    // would leave values already stored out of reach.
    return engine::Format("{0}|Param:{1}", entityKey, paramName);
}

std::string AbstractSaveEntity::GetString(const std::string& paramName) const {
    return PlayerPrefs::GetString(GetFullParamKey(paramName));
}

int AbstractSaveEntity::GetInt(const std::string& paramName) const {
    return PlayerPrefs::GetInt(GetFullParamKey(paramName));
}

float AbstractSaveEntity::GetFloat(const std::string& paramName, float defaultValue) const {
    return PlayerPrefs::GetFloat(GetFullParamKey(paramName), defaultValue);
}

bool AbstractSaveEntity::GetBool(const std::string& paramName, bool defaultValue) const {
    // The default goes in as 1 or 0, so an absent key returns it unchanged; a stored number counts
    // as true only above zero.
    return PlayerPrefs::GetInt(GetFullParamKey(paramName), defaultValue ? 1 : 0) > 0;
}

std::vector<std::string> AbstractSaveEntity::GetStringArray(const std::string& paramName) const {
    const std::string key = GetFullParamKey(paramName);
    // An absent key gives an empty list without asking the decoder to read anything.
    if (!PlayerPrefs::HasKey(key))
        return {};
    return StringArrayFormat::Decode(PlayerPrefs::GetString(key), key);
}

std::set<std::string> AbstractSaveEntity::GetStringHashSet(const std::string& paramName) const {
    const std::vector<std::string> strings = GetStringArray(paramName);
    return {strings.begin(), strings.end()};
}

void AbstractSaveEntity::SaveParam(const std::string& paramName, const std::string& value) {
    PlayerPrefs::SetString(GetFullParamKey(paramName), value);
}

void AbstractSaveEntity::SaveParam(const std::string& paramName, int value) {
    PlayerPrefs::SetInt(GetFullParamKey(paramName), value);
}

void AbstractSaveEntity::SaveParam(const std::string& paramName, float value) {
    PlayerPrefs::SetFloat(GetFullParamKey(paramName), value);
}

void AbstractSaveEntity::SaveParam(const std::string& paramName, bool value) {
    PlayerPrefs::SetInt(GetFullParamKey(paramName), value ? 1 : 0);
}

bool AbstractSaveEntity::SaveParam(const std::string& paramName, const std::vector<std::string>& value) {
    const std::string key = GetFullParamKey(paramName);
    // Encoding comes before the store is touched, so a failure cannot overwrite the old value.
    const auto text = StringArrayFormat::Encode(value, key);
    if (!text)
        return false;
    PlayerPrefs::SetString(key, *text);
    return true;
}

bool AbstractSaveEntity::SaveParam(const std::string& paramName, const std::set<std::string>& value) {
    return SaveParam(paramName, std::vector<std::string>(value.begin(), value.end()));
}

void AbstractSaveEntity::DeleteParam(const std::string& paramName) {
    PlayerPrefs::DeleteKey(GetFullParamKey(paramName));
}

}  // namespace game
