#include "game/core/settings/SettingsManager.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "game/core/settings/DogSettings.h"

namespace game {

namespace {

template <typename T>
struct Slot {
    engine::Ref<T> asset;
    bool found = false;
    // A found asset that reads empty now belonged to content that has been closed.
    bool Gone() const { return found && !asset; }
    void Load(const char* name) {
        engine::TypeOf<T>();  // the data names the type
        asset = engine::Resources::Load<T>(name);
        found = asset != nullptr;
    }
};

struct Settings {
    Slot<game::GameSettings> game;
    Slot<game::QuestSettings> quest;
    Slot<game::DogSettings> dog;
    bool loaded = false;
};

Settings& Loaded() {
    static Settings settings;
    const bool stale =
        !settings.loaded || settings.game.Gone() || settings.quest.Gone() || settings.dog.Gone();
    if (stale && engine::ContentLibrary::Current()) {
        settings.loaded = true;
        settings.game.Load("Settings/GameSettings");
        settings.quest.Load("Settings/QuestSettings");
        settings.dog.Load("Settings/DogSettings");
        // A catalogue without a dog kind would leave the dog shop and the default dog nothing to show.
        if (settings.dog.asset && settings.dog.asset->Dogs().empty()) {
            engine::Debug::LogError(
                "Settings/DogSettings: the dog catalogue lists no dog kind; it is refused.");
            settings.dog.asset = nullptr;
            settings.dog.found = false;
        }
    }
    return settings;
}

}  // namespace

game::GameSettings* SettingsManager::GameSettings() {
    return Loaded().game.asset.get();
}
game::QuestSettings* SettingsManager::QuestSettings() {
    return Loaded().quest.asset.get();
}
game::DogSettings* SettingsManager::DogSettings() {
    return Loaded().dog.asset.get();
}

}  // namespace game
