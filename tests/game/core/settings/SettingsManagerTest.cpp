// The settings assets as the game ships them.
#include "game/core/settings/SettingsManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/data/ContentLibrary.h"
#include "engine/data/Resources.h"
#include "game/GameTypes.h"
#include "game/core/settings/DogSettings.h"
#include "game/core/settings/GameConfigScriptableObject.h"
#include "game/core/settings/QualitySchemes.h"
#include "tests/support/EngineTest.h"

namespace {

using game::SettingsManager;

// The dog settings name templates of engine components.
class SettingsManagerTest : public test_support::EngineTest {
protected:
    // Runs once before the first test of the suite, so the types are registered by the time an
    // asset refers to them.
    static void SetUpTestSuite() { game::RegisterTypes(); }
};

TEST_F(SettingsManagerTest, LoadsTheThreeSettingsAssetsOnce) {
    game::GameSettings* settings = SettingsManager::GameSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->ControlMode, game::ControlMode::Touch);
    // The same pointer again shows that the asset is kept after the first load.
    EXPECT_EQ(SettingsManager::GameSettings(), settings);

    game::DogSettings* dogs = SettingsManager::DogSettings();
    ASSERT_NE(dogs, nullptr);
    // The default id is only a string in the asset, so this makes sure that the shipped catalogue
    // has a row for it.
    ASSERT_NE(dogs->GetItem(dogs->DefaultDogID()), nullptr);
    EXPECT_EQ(dogs->GetMaxLevel(), 5);
    // A kind whose template does not resolve would have a null prefab; the failure message gives
    // its id.
    for (const game::DogSettingsItem& kind : dogs->Dogs())
        EXPECT_NE(kind.Prefab(), nullptr) << kind.ID();

    game::QuestSettings* quests = SettingsManager::QuestSettings();
    ASSERT_NE(quests, nullptr);
    const game::QuestSettingsItem* cleanup = quests->GetQuest("gang_cleanup");
    ASSERT_NE(cleanup, nullptr);
    EXPECT_FALSE(cleanup->IsGameSupported(game::GameTitle::Corvet));
    EXPECT_EQ(cleanup->FinishReward.Amount, 1000);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// Each runtime reads its own content; assets of a closed one are never handed out.
TEST_F(SettingsManagerTest, ANewRuntimeLoadsThemAgain) {
    {
        // The block closes this runtime at its end, after the manager has loaded the dog settings
        // through it. What the manager remembers from here must not be used afterwards.
        engine::Runtime other;
        other.MakeCurrent();
        ASSERT_NE(SettingsManager::DogSettings(), nullptr);
    }
    // The assets of the closed runtime are gone; this runtime's content gives them again.
    runtime.MakeCurrent();
    // The outer runtime has to be made current before this call, since the closed one was current
    // until then.
    game::DogSettings* again = SettingsManager::DogSettings();
    // A pointer left over from the closed runtime would also be non-null, so the test asks whether
    // the object is alive.
    ASSERT_TRUE(engine::IsAlive(again));
    EXPECT_TRUE(engine::IsAlive(SettingsManager::GameSettings()));
    EXPECT_TRUE(engine::IsAlive(SettingsManager::QuestSettings()));
}

// A dog catalogue without a kind is refused with an error naming it; the other settings still load.
TEST_F(SettingsManagerTest, AnEmptyDogCatalogueIsRefused) {
    // The process id keeps test runs that share the temporary directory from using the same
    // folder.
    const auto root = std::filesystem::temp_directory_path() / ("empty-dogs." + std::to_string(getpid()));
    std::filesystem::create_directories(root / "Resources" / "Settings");
    // The real game settings are copied so that the new root lacks nothing but a valid dog
    // catalogue, and the check that they still load means something.
    std::filesystem::copy(
        engine::ContentLibrary::Of(runtime).root() / "Resources" / "Settings" / "GameSettings.json",
        root / "Resources" / "Settings" / "GameSettings.json");
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before the library reads it.
    std::ofstream(root / "Resources" / "Settings" / "DogSettings.json")
        << R"({"type": "game::DogSettings", "fields": {"dogs": []}})";
    // The root must change before the first request in this test, because the manager keeps what
    // it has loaded for a runtime.
    engine::ContentLibrary::Of(runtime).SetRoot(root);
    EXPECT_EQ(SettingsManager::DogSettings(), nullptr);
    EXPECT_NE(SettingsManager::GameSettings(), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error,
                        "Settings/DogSettings: the dog catalogue lists no dog kind; it is refused."),
              1);
    EXPECT_EQ(SettingsManager::DogSettings(), nullptr) << "refused once, not read again";
    // Comes last because the settings are read from this folder on request.
    std::filesystem::remove_all(root);
}

TEST_F(SettingsManagerTest, TheEditionAndQualityAssetsLoad) {
    // The results are dropped; the calls are there to make both types known before their assets
    // are loaded.
    engine::TypeOf<game::GameConfigScriptableObject>();
    engine::TypeOf<game::QualitySchemes>();
    auto* config = engine::Resources::Load<game::GameConfigScriptableObject>("Settings/GameConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->title, game::GameTitle::Unspecified);
    auto* schemes = engine::Resources::Load<game::QualitySchemes>("Settings/QualitySchemes");
    ASSERT_NE(schemes, nullptr);
    // Four schemes match the quality range 0 to 3 that the scheme manager clamps to, one per whole
    // number.
    EXPECT_EQ(schemes->schemes.size(), 4u);
}

TEST(GameSettings, TheIconOfTheFirstEntryOfTheKind) {
    game::GameSettings settings;
    engine::Sprite car;
    engine::Sprite tank;
    // Car is listed twice with different icons. The first entry must win, so the later &tank for
    // Car is never returned, and Mech, which has no entry, gives null.
    settings.VehicleIcons = {
        {game::VehicleType::Car, &car}, {game::VehicleType::Tank, &tank}, {game::VehicleType::Car, &tank}};
    EXPECT_EQ(settings.GetVehicleIcon(game::VehicleType::Car), &car);
    EXPECT_EQ(settings.GetVehicleIcon(game::VehicleType::Tank), &tank);
    EXPECT_EQ(settings.GetVehicleIcon(game::VehicleType::Mech), nullptr);
}

}  // namespace
