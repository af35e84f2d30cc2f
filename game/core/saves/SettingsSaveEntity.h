// The player-changeable settings and the first-launch flag, shared by every edition.
#pragma once

#include <string>

#include "game/core/saves/AbstractSaveEntity.h"

namespace game {

class SettingsSaveEntity : public AbstractSaveEntity {
public:
    SettingsSaveEntity(const std::string& parentKey, const std::string& key);

    float screenSensitivyX = 0.38f;  // look sensitivity, multiplied into the look axes
    float screenSensitivyY = 0.38f;
    float sightSetting = 0.3f;  // far clipping distance = 500 m times this, at least 50 m
    float soundVolume = 1.0f;   // kept with its default; the volume controls use plain keys
    float musicVolume = 0.35f;
    float graphicQuality = 1.0f;  // 0 low, 1 medium, 2 high
    float memoryRam = 1024.0f;    // the device's memory in megabytes, as last recorded
    bool firstLaunch = false;     // set once the options screen has started

    void Delete() override;
    void Dump() override;
    bool SaveData(bool includeChildren) override;
    void LoadData() override;
};

}  // namespace game
