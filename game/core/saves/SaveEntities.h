// The scene's save tree: the player save (under "SaveRoot" and the edition's suffix) with its children,
// and the settings save shared by every edition. Both are built and loaded once per scene, on creation or
// on the first getter call.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SettingsSaveEntity.h"

namespace game {

class SaveEntities : public engine::MonoBehaviour {
public:
    static constexpr const char* RootKeyPrefix = "SaveRoot";

    // The roots, built and loaded first when needed.
    PlayerSaveEntity* PlayerSave();
    SettingsSaveEntity* SettingsSave();
    // Builds both roots for the scene's edition and loads them.
    void Init();
    // One debug line per entity: the player save's tree, then the settings save.
    void Dump();

    void Awake() override;

    bool initialized = false;

private:
    std::unique_ptr<PlayerSaveEntity> playerSave;
    std::unique_ptr<SettingsSaveEntity> settingsSave;
};

}  // namespace game
