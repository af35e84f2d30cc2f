/*
 * Checks the settings save on its own, without a scene: the defaults it loads from an empty store,
 * the keys it writes, and its removal. A last test pins the suffix that each edition adds to the
 * root key. Entities built with the same root and name share their keys, so one object can load or
 * delete what another one saved.
 */
#include "game/core/saves/SettingsSaveEntity.h"

#include <gtest/gtest.h>

#include "game/core/settings/GameTitle.h"
#include "tests/game/core/SaveTestSupport.h"

namespace {

using engine::PlayerPrefs;
using game::SettingsSaveEntity;

class SettingsSaveEntityTest : public save_test::SaveTest {};

TEST_F(SettingsSaveEntityTest, AFreshStoreReadsTheDefaults) {
    SettingsSaveEntity settings("SaveRoot", "settingsSave");
    // Both values differ from their defaults, so the checks below fail if Load leaves a field
    // alone when its key is missing.
    settings.graphicQuality = 2.0f;
    settings.firstLaunch = true;
    settings.Load();
    EXPECT_EQ(settings.EntityKey(), "SaveRoot>settingsSave");
    EXPECT_EQ(settings.screenSensitivyX, 0.38f);
    EXPECT_EQ(settings.screenSensitivyY, 0.38f);
    EXPECT_EQ(settings.sightSetting, 0.3f);
    EXPECT_EQ(settings.soundVolume, 1.0f);
    EXPECT_EQ(settings.musicVolume, 0.35f);
    EXPECT_EQ(settings.graphicQuality, 1.0f);
    EXPECT_EQ(settings.memoryRam, 1024.0f);
    EXPECT_FALSE(settings.firstLaunch);
    // Loading falls back to the defaults without writing them to the store.
    EXPECT_FALSE(store.HasPendingWrites());
}

TEST_F(SettingsSaveEntityTest, SavesUnderItsParameterKeys) {
    SettingsSaveEntity settings("SaveRoot", "settingsSave");
    settings.graphicQuality = 2.0f;
    settings.memoryRam = 3900.0f;
    settings.firstLaunch = true;
    int saved = 0;
    // The counter shows that one Save raises the event exactly once.
    settings.OnSave.Add({this, [&saved](game::AbstractSaveEntity*) { ++saved; }});
    EXPECT_TRUE(settings.Save(true));
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SaveRoot>settingsSave|Param:firstLaunch"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("SaveRoot>settingsSave|Param:graphicQuality"), 2.0f);
    // This field was not changed by the test, yet its key exists: Save writes default values as
    // well.
    EXPECT_EQ(PlayerPrefs::GetFloat("SaveRoot>settingsSave|Param:screenSensitivyY"), 0.38f);

    SettingsSaveEntity loaded("SaveRoot", "settingsSave");
    loaded.Load();
    // 3900 can just come from the store, because a new object would otherwise load the default
    // 1024.
    EXPECT_EQ(loaded.memoryRam, 3900.0f);
    EXPECT_TRUE(loaded.firstLaunch);
    loaded.Delete();
    EXPECT_FALSE(PlayerPrefs::HasKey("SaveRoot>settingsSave|Param:memoryRam"));
}

TEST(EditionSuffix, OnlyTheLaterEditionsHaveOne) {
    using game::GameTitle;
    // An empty suffix keeps the edition on the shared root SaveRoot, while Lathe leads to
    // SaveRootLathe. Changing a suffix would make existing progress unreachable under its old key.
    EXPECT_EQ(game::EditionSuffix(GameTitle::Unspecified), "");
    EXPECT_EQ(game::EditionSuffix(GameTitle::Orrin), "");
    EXPECT_EQ(game::EditionSuffix(GameTitle::Tessel), "");
    EXPECT_EQ(game::EditionSuffix(GameTitle::Lathe), "Lathe");
    EXPECT_EQ(game::EditionSuffix(GameTitle::Corvet), "Corvet");
    EXPECT_EQ(game::EditionSuffix(GameTitle::Brisa), "Brisa");
    EXPECT_EQ(game::EditionSuffix(GameTitle::Vessa), "Vessa");
}

}  // namespace
