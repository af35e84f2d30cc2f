/*
 * Runs SaveEntities against a store held in the fixture and checks which root key the player save
 * and the settings save get, what they load and what Dump logs. The helper Scene throws away the
 * previous scene and builds a new one, while the store stays, so a test can save under one edition
 * and load under another. Preferences therefore have to be written before Scene is called, because
 * the component loads its saves as it is created.
 */
#include "game/core/saves/SaveEntities.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/settings/ConfigContainer.h"
#include "tests/game/core/GameTest.h"

namespace {

using engine::LogType;
using engine::PlayerPrefs;
using game::GameTitle;
using game::SaveEntities;

class SaveEntitiesTest : public coretest::GameTest {
protected:
    // PlayerPrefs is static and keeps a pointer to this member, so the destructor takes it back
    // while the store is still alive.
    SaveEntitiesTest() { PlayerPrefs::SetStore(&store); }
    ~SaveEntitiesTest() override { PlayerPrefs::SetStore(nullptr); }

    // A scene with the configuration of the edition (none: no container) and the save entities.
    SaveEntities* Scene(std::optional<GameTitle> title) {
        // Destroying the old scene invalidates the SaveEntities pointer that an earlier call
        // returned. It also comes before config is replaced below, since the old container still
        // points at that object.
        for (engine::GameObject* o : sceneObjects)
            engine::Object::DestroyImmediate(o);
        sceneObjects.clear();
        game::ServiceLocator::Reset();
        if (title) {
            config = std::make_unique<game::GameConfigScriptableObject>();
            config->title = *title;
            // The container gets its configuration before the saves object exists, because
            // SaveEntities picks its root on creation.
            sceneObjects.push_back(Make("config"));
            sceneObjects.back()->AddComponent<game::ConfigContainer>()->gameConfig = config.get();
        }
        sceneObjects.push_back(Make("saves"));
        return sceneObjects.back()->AddComponent<SaveEntities>();
    }

    engine::PreferenceStore store;
    std::unique_ptr<game::GameConfigScriptableObject> config;
    std::vector<engine::GameObject*> sceneObjects;
};

TEST_F(SaveEntitiesTest, BuildsAndLoadsBothRootsWhenCreated) {
    PlayerPrefs::SetInt("SaveRoot>playerSave|Param:score", 300);
    PlayerPrefs::SetInt("SaveRoot>settingsSave|Param:firstLaunch", 1);
    SaveEntities* saves = Scene(GameTitle::Orrin);
    EXPECT_TRUE(saves->initialized);
    EXPECT_EQ(saves->PlayerSave()->EntityKey(), "SaveRoot>playerSave");
    EXPECT_EQ(saves->PlayerSave()->score, 300);
    EXPECT_EQ(saves->SettingsSave()->EntityKey(), "SaveRoot>settingsSave");
    EXPECT_TRUE(saves->SettingsSave()->firstLaunch);
    // One dog save per dog kind of the dog settings, in their order.
    ASSERT_EQ(saves->PlayerSave()->dogs.size(), 3u);
    EXPECT_EQ(saves->PlayerSave()->dogs[0]->EntityKey(), "SaveRoot>playerSave>husky");
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(SaveEntitiesTest, ALaterEditionKeepsItsOwnProgressAndSharesTheSettings) {
    // Save(true) on both roots puts 1250 and 2.0 into the store, where the next scenes find them.
    SaveEntities* shared = Scene(GameTitle::Unspecified);
    shared->PlayerSave()->score = 1250;
    shared->SettingsSave()->graphicQuality = 2.0f;
    ASSERT_TRUE(shared->PlayerSave()->Save(true));
    ASSERT_TRUE(shared->SettingsSave()->Save(true));

    SaveEntities* lathe = Scene(GameTitle::Lathe);
    EXPECT_EQ(lathe->PlayerSave()->EntityKey(), "SaveRootLathe>playerSave");
    // Nothing was stored under the Lathe root yet, so the score starts at 0 although the shared
    // root holds 1250.
    EXPECT_EQ(lathe->PlayerSave()->score, 0);
    EXPECT_EQ(lathe->SettingsSave()->graphicQuality, 2.0f);
    lathe->PlayerSave()->score = 5;
    lathe->PlayerSave()->Save(true);
    EXPECT_EQ(PlayerPrefs::GetInt("SaveRootLathe>playerSave|Param:score"), 5);

    // Tessel uses the shared root again and has to see 1250, not the 5 saved under Lathe.
    SaveEntities* back = Scene(GameTitle::Tessel);
    EXPECT_EQ(back->PlayerSave()->score, 1250);
}

TEST_F(SaveEntitiesTest, WithoutAConfigurationTheSharedRootIsUsed) {
    SaveEntities* saves = Scene(std::nullopt);
    EXPECT_EQ(saves->PlayerSave()->EntityKey(), "SaveRoot>playerSave");
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{"Service 'game::ConfigContainer' was not found."});

    // The second case has a container whose gameConfig stays unset. The log is cleared so that the
    // exact list below holds just the message of this case.
    log.Clear();
    game::ServiceLocator::Reset();
    Make("empty config")->AddComponent<game::ConfigContainer>();
    SaveEntities* unset = Make("saves")->AddComponent<SaveEntities>();
    EXPECT_EQ(unset->PlayerSave()->EntityKey(), "SaveRoot>playerSave");
    EXPECT_EQ(
        log.Messages(LogType::Error),
        std::vector<std::string>{
            "ConfigContainer on 'empty config' has no game configuration; the saves use the shared root."});
}

TEST_F(SaveEntitiesTest, TheGettersInitialiseOnceWhenCalledFirst) {
    SaveEntities saves;  // not on an object: nothing ran yet
    EXPECT_FALSE(saves.initialized);
    game::PlayerSaveEntity* player = saves.PlayerSave();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(saves.initialized);
    EXPECT_EQ(saves.PlayerSave(), player);
}

TEST_F(SaveEntitiesTest, DumpLogsThePlayerTreeThenTheSettings) {
    SaveEntities* saves = Scene(GameTitle::Unspecified);
    log.Clear();
    saves->Dump();
    const auto lines = log.Messages(LogType::Log);
    // One line for the player, 4 garages, 12 guns, 3 dogs and one for the settings: 21 in total.
    ASSERT_EQ(lines.size(), 1u + 4 + 12 + 3 + 1);
    EXPECT_EQ(lines.back(),
              "SaveRoot>settingsSave: screenSensitivyX=0.38, screenSensitivyY=0.38, sightSetting=0.3, "
              "soundVolume=1, musicVolume=0.35, graphicQuality=1, memoryRam=1024, firstLaunch=False");
}

}  // namespace
