#include "game/core/quality/GetMemory.h"

#include "engine/platform/QualitySettings.h"
#include "engine/platform/SystemInfo.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

void GetMemory::Awake() {
    memory = engine::SystemInfo::systemMemorySize();
    if (SaveEntities* saves = ServiceLocator::Get<SaveEntities>()) {
        SettingsSaveEntity* settingsSave = saves->SettingsSave();
        settingsSave->memoryRam = static_cast<float>(memory);
        settingsSave->Save(true);
    }
    if (const int limit = TextureLimitFor(memory); limit > 0)
        engine::QualitySettings::SetMasterTextureLimit(limit);
}

int GetMemory::TextureLimitFor(int megabytes) {
    if (megabytes >= 1001 && megabytes <= 1149)
        return 1;
    if (megabytes >= 901 && megabytes <= 999)
        return 2;
    if (megabytes <= 899)
        return 3;
    return 0;
}

}  // namespace game
