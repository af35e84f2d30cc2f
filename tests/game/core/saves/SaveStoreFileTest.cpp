// What a save leaves in the preference file, read the way an outside tool reads it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/settings/ConfigContainer.h"
#include "game/core/settings/DogSettings.h"
#include "tests/game/core/GameTest.h"

namespace {

using engine::PlayerPrefs;

// key -> "kind|value" of every row.
std::map<std::string, std::string> ReadRows(const std::filesystem::path& path) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // quote() returns the value as an SQL literal, so text comes back in single quotes and a real
    // keeps its decimal point: an empty string reads as '' and 2 stored as a float reads as 2.0.
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key, kind, quote(value) FROM prefs", -1, &statement, nullptr),
              SQLITE_OK);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto text = [statement](int column) {
            // The copy is needed because SQLite may free or reuse the column text at the next
            // step.
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        };
        rows[text(0)] = text(1) + "|" + text(2);
    }
    // The statement goes first, since sqlite3_close refuses to close a connection that still has
    // one open.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// Gives each test a temporary folder of its own, without the scene support of GameTest. The test
// itself creates the store inside that folder.
class SaveStoreFileTest : public ::testing::Test {
protected:
    SaveStoreFileTest() {
        engine::Debug::SetConsoleEnabled(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "save-file-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer and not a
        // literal.
        folder = mkdtemp(pattern.data());
    }
    ~SaveStoreFileTest() override {
        // Detaches the store here too, for a test that an ASSERT ended before it reached its own
        // reset.
        PlayerPrefs::SetStore(nullptr);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(SaveStoreFileTest, APlayerSaveWritesItsExactKeysAndEncodings) {
    const auto path = folder / "prefs.sqlite3";
    {
        // The block ends the life of the store before ReadRows opens the same file, so the rows
        // are read from what was really written to disk.
        engine::PreferenceStore store(path);
        PlayerPrefs::SetStore(&store);
        game::DogSettings dogSettings;
        dogSettings.dogs.resize(1);
        dogSettings.dogs[0].id = "husky";
        // The save receives a pointer to dogSettings, which is declared earlier and so outlives
        // it. One dog kind gives one dog save, keyed by its id husky.
        game::PlayerSaveEntity save("SaveRoot", "playerSave", &dogSettings);
        save.Load();
        save.score = 1250;
        save.armor = 0.5f;
        save.buyedClothes = {"ab", "c"};
        // The bar and the two-byte character show that a plain string is stored as it is, without
        // the header that string arrays get.
        save.dogs[0]->name = "Rex|\xC3\xA9";
        save.dogs[0]->isOwned = true;
        ASSERT_TRUE(save.Save(true));
        // No frame runs in this fixture, so the test asks for the commit itself.
        PlayerPrefs::Save();
        PlayerPrefs::SetStore(nullptr);
    }

    const auto rows = ReadRows(path);
    // 9 player values, 2 for each of 4 garages, 3 for each of 12 guns and 6 for the one dog make
    // 59 rows. The count catches extra or missing keys that the list below does not name.
    EXPECT_EQ(rows.size(), 9u + 4 * 2 + 12 * 3 + 1 * 6);
    // A sample of the rows with their stored kind. Booleans are kept as int 0 or 1, and a string
    // array is one string with a header, a bar and the joined text. The Grenade is expected as
    // bought although the test never sets it, so this pins its starting value.
    const std::map<std::string, std::string> expected = {
        {"SaveRoot>playerSave|Param:score", "int|1250"},
        {"SaveRoot>playerSave|Param:characterIndex", "int|0"},
        {"SaveRoot>playerSave|Param:colorIndex", "int|0"},
        {"SaveRoot>playerSave|Param:armor", "float|0.5"},
        {"SaveRoot>playerSave|Param:buyedClothes", "string|'AwIB|abc'"},
        {"SaveRoot>playerSave|Param:wearedClothes", "string|'Aw==|'"},
        {"SaveRoot>playerSave|Param:finishedQuests", "string|'Aw==|'"},
        {"SaveRoot>playerSave|Param:bankDeposit", "int|0"},
        {"SaveRoot>playerSave|Param:buyedAirplanes", "string|'Aw==|'"},
        {"SaveRoot>playerSave>garage0|Param:vehicleInside", "int|0"},
        {"SaveRoot>playerSave>garage3|Param:prefabTid", "string|''"},
        {"SaveRoot>playerSave>Gun@Pistol|Param:buyed", "int|0"},
        {"SaveRoot>playerSave>Gun@Grenade|Param:buyed", "int|1"},
        {"SaveRoot>playerSave>Gun@StickyRocket|Param:ammoReserve", "int|0"},
        {"SaveRoot>playerSave>husky|Param:experience", "int|0"},
        {"SaveRoot>playerSave>husky|Param:isDead", "int|0"},
        {"SaveRoot>playerSave>husky|Param:level", "int|0"},
        {"SaveRoot>playerSave>husky|Param:isOwned", "int|1"},
        {"SaveRoot>playerSave>husky|Param:name", "string|'Rex|\xC3\xA9'"},
        {"SaveRoot>playerSave>husky|Param:slot", "int|0"},
    };
    for (const auto& [key, value] : expected) {
        const auto it = rows.find(key);
        // ASSERT rather than EXPECT, because the next line dereferences the iterator.
        ASSERT_NE(it, rows.end()) << key;
        EXPECT_EQ(it->second, value) << key;
    }
}

// The scene's save tree in the Lathe edition: the player save under its own root, the settings shared.
class SceneSaveFileTest : public coretest::GameTest {
protected:
    // The scene comes from GameTest, so this fixture just adds the temporary folder for the
    // preference file.
    SceneSaveFileTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "scene-save-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    ~SceneSaveFileTest() override {
        PlayerPrefs::SetStore(nullptr);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(SceneSaveFileTest, TheEditionsRootAndTheSharedSettingsReachTheFile) {
    const auto path = folder / "prefs.sqlite3";
    {
        engine::PreferenceStore store(path);
        PlayerPrefs::SetStore(&store);
        game::GameConfigScriptableObject config;
        config.title = game::GameTitle::Lathe;
        // The title and the container have to be in place before the saves object is made, because
        // the player root is chosen at that moment.
        Make("config")->AddComponent<game::ConfigContainer>()->gameConfig = &config;
        auto* saves = Make("saves")->AddComponent<game::SaveEntities>();
        saves->PlayerSave()->score = 40;
        // With false the player save writes its own 9 values and leaves out garages, guns and
        // dogs, which is why the row count below is so small.
        saves->PlayerSave()->Save(false);
        saves->SettingsSave()->firstLaunch = true;
        saves->SettingsSave()->graphicQuality = 2.0f;
        saves->SettingsSave()->Save(true);
        Step();  // the frame's end commits
        // The store is about to leave its scope, and PlayerPrefs must not keep a pointer to it.
        PlayerPrefs::SetStore(nullptr);
    }
    const auto rows = ReadRows(path);
    // 9 player values under SaveRootLathe and 8 settings under SaveRoot, 17 rows in total.
    EXPECT_EQ(rows.size(), 9u + 8u);
    const std::map<std::string, std::string> expected = {
        {"SaveRootLathe>playerSave|Param:score", "int|40"},
        {"SaveRootLathe>playerSave|Param:buyedAirplanes", "string|'Aw==|'"},
        // Floats are kept widened to doubles, so 0.38f reads back exactly.
        {"SaveRoot>settingsSave|Param:screenSensitivyX", "float|3.79999995231628417968e-01"},
        {"SaveRoot>settingsSave|Param:sightSetting", "float|3.00000011920928955078e-01"},
        {"SaveRoot>settingsSave|Param:musicVolume", "float|3.4999999403953552246e-01"},
        {"SaveRoot>settingsSave|Param:graphicQuality", "float|2.0"},
        {"SaveRoot>settingsSave|Param:memoryRam", "float|1024.0"},
        {"SaveRoot>settingsSave|Param:firstLaunch", "int|1"},
    };
    for (const auto& [key, value] : expected) {
        const auto it = rows.find(key);
        ASSERT_NE(it, rows.end()) << key;
        EXPECT_EQ(it->second, value) << key;
    }
}

}  // namespace
