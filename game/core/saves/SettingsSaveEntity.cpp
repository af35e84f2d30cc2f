#include "game/core/saves/SettingsSaveEntity.h"

#include "engine/core/Log.h"
#include "game/core/saves/SavedNumbers.h"

namespace game {

SettingsSaveEntity::SettingsSaveEntity(const std::string& parentKey, const std::string& key) {
    GenerateEntityKey(parentKey, key);
}

void SettingsSaveEntity::Delete() {
    for (const char* name : {"screenSensitivyX", "screenSensitivyY", "sightSetting", "soundVolume",
                             "musicVolume", "graphicQuality", "memoryRam", "firstLaunch"}) {
        DeleteParam(name);
    }
}

void SettingsSaveEntity::Dump() {
    engine::Debug::LogFormat(
        "{0}: screenSensitivyX={1}, screenSensitivyY={2}, sightSetting={3}, soundVolume={4}, "
        "musicVolume={5}, "
        "graphicQuality={6}, memoryRam={7}, firstLaunch={8}",
        EntityKey(), screenSensitivyX, screenSensitivyY, sightSetting, soundVolume, musicVolume,
        graphicQuality, memoryRam, firstLaunch);
}

bool SettingsSaveEntity::SaveData(bool) {
    SaveParam("screenSensitivyX", screenSensitivyX);
    SaveParam("screenSensitivyY", screenSensitivyY);
    SaveParam("sightSetting", sightSetting);
    SaveParam("soundVolume", soundVolume);
    SaveParam("musicVolume", musicVolume);
    SaveParam("graphicQuality", graphicQuality);
    SaveParam("memoryRam", memoryRam);
    SaveParam("firstLaunch", firstLaunch);
    return true;
}

void SettingsSaveEntity::LoadData() {
    // Values that are not finite numbers (a store edited by hand) read as the defaults; the readers of
    // these settings clamp them to their own ranges.
    screenSensitivyX = SavedFinite(GetFloat("screenSensitivyX", 0.38f), 0.38f);
    screenSensitivyY = SavedFinite(GetFloat("screenSensitivyY", 0.38f), 0.38f);
    sightSetting = SavedFinite(GetFloat("sightSetting", 0.3f), 0.3f);
    soundVolume = SavedWithin(GetFloat("soundVolume", 1.0f), 0.0f, 1.0f, 1.0f);
    musicVolume = SavedWithin(GetFloat("musicVolume", 0.35f), 0.0f, 1.0f, 0.35f);
    graphicQuality = SavedFinite(GetFloat("graphicQuality", 1.0f), 1.0f);
    memoryRam = SavedFinite(GetFloat("memoryRam", 1024.0f), 1024.0f);
    firstLaunch = GetBool("firstLaunch", false);
}

}  // namespace game
