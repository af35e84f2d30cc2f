/*
 * Builds and loads the two root records on first use, whether Awake or a getter comes first. The
 * game title from the configuration selects the player record's key, while the settings record
 * uses the bare prefix.
 */
#include "game/core/saves/SaveEntities.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/settings/ConfigContainer.h"
#include "game/core/settings/SettingsManager.h"

namespace game {

void SaveEntities::Awake() {
    if (!initialized)
        Init();
}

PlayerSaveEntity* SaveEntities::PlayerSave() {
    if (!initialized)
        Init();
    return playerSave.get();
}

SettingsSaveEntity* SaveEntities::SettingsSave() {
    if (!initialized)
        Init();
    return settingsSave.get();
}

// A second call would replace both records and leave pointers returned earlier dangling, which is
// why the callers here test initialized first.
void SaveEntities::Init() {
    // Set before the building starts, so a getter called during loading returns at once and does
    // not enter Init again.
    initialized = true;
    // Without a configuration the editions that share the plain root are assumed.
    GameTitle title = GameTitle::Unspecified;
    if (ConfigContainer* config = ServiceLocator::Get<ConfigContainer>()) {
        if (config->gameConfig) {
            title = config->gameConfig->title;
        } else {
            engine::Debug::LogErrorFormat(
                "ConfigContainer on '{0}' has no game configuration; the saves use the shared root.",
                config->gameObject()->name());
        }
    }
    playerSave = std::make_unique<PlayerSaveEntity>(std::string(RootKeyPrefix) + EditionSuffix(title),
                                                    "playerSave", SettingsManager::DogSettings());
    // The record is stored in its member before it loads, so PlayerSave already returns it to
    // OnLoad listeners.
    playerSave->Load();
    settingsSave = std::make_unique<SettingsSaveEntity>(RootKeyPrefix, "settingsSave");
    settingsSave->Load();
}

void SaveEntities::Dump() {
    if (PlayerSaveEntity* player = PlayerSave())
        player->Dump();
    if (SettingsSaveEntity* settings = SettingsSave())
        settings->Dump();
}

}  // namespace game
