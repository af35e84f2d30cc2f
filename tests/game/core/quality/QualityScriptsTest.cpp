// The memory probe's texture cut and the terrain detail by graphics quality.
#include <gtest/gtest.h>

#include "engine/platform/QualitySettings.h"
#include "engine/platform/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Terrain.h"
#include "game/core/quality/GetMemory.h"
#include "game/core/quality/qualityTerrain.h"
#include "game/core/saves/SaveEntities.h"
#include "tests/game/core/GameTest.h"

namespace {

using engine::PlayerPrefs;

class QualityScriptsTest : public coretest::GameTest {
protected:
    QualityScriptsTest() {
        // The store is set before the saves object is made, so that whatever the saves read or
        // write goes to this test's own store.
        PlayerPrefs::SetStore(&store);
        Make("saves")->AddComponent<game::SaveEntities>();
    }
    // The store dies with the fixture while PlayerPrefs is static, so its pointer must be cleared
    // here.
    ~QualityScriptsTest() override { PlayerPrefs::SetStore(nullptr); }

    engine::PreferenceStore store;
};

TEST_F(QualityScriptsTest, TheMemoryIsRecordedInTheSettingsSave) {
    engine::SystemInfo::SetSystemMemorySize(3900);
    auto* probe = Make("probe")->AddComponent<game::GetMemory>();
    // The probe does its work while it is being added, with no frame needed. The size is an int in
    // megabytes but is saved as a float.
    EXPECT_EQ(probe->Memory(), 3900);
    EXPECT_EQ(PlayerPrefs::GetFloat("SaveRoot>settingsSave|Param:memoryRam"), 3900.0f);
    EXPECT_EQ(engine::QualitySettings::masterTextureLimit(), 0);
}

TEST_F(QualityScriptsTest, LittleMemoryDropsMipLevels) {
    const std::vector<std::pair<int, int>> cases = {{2048, 0}, {1150, 0}, {1149, 1}, {1001, 1}, {1000, 0},
                                                    {999, 2},  {901, 2},  {900, 0},  {899, 3},  {512, 3}};
    // The choice is a static function of the size, so the table needs no component; the probe made
    // afterwards shows that the result is also applied to the quality settings.
    for (const auto& [megabytes, levels] : cases)
        EXPECT_EQ(game::GetMemory::TextureLimitFor(megabytes), levels);
    engine::SystemInfo::SetSystemMemorySize(999);
    Make("probe")->AddComponent<game::GetMemory>();
    EXPECT_EQ(engine::QualitySettings::masterTextureLimit(), 2);
}

// One saved quality and the terrain values expected from it.
struct TerrainCase {
    float quality;
    float distance, density, billboard, pixelError;
    bool trees;
};

TEST_F(QualityScriptsTest, TheTerrainDetailFollowsTheQuality) {
    // An untouched terrain supplies the values expected for qualities 0 and 7, which have no
    // settings of their own: distance, density and billboards keep their defaults, but the pixel
    // error becomes 150 and the trees go.
    const engine::Terrain defaults;
    const std::vector<TerrainCase> cases = {
        {1.0f, 20, 0.01f, 0, 100, true},
        {2.5f, 40, 0.05f, 25, 50, true},
        {3.0f, 80, 0.1f, 50, 20, true},
        {0.0f, defaults.detailObjectDistance(), defaults.detailObjectDensity(),
         defaults.treeBillboardDistance(), 150, false},
        {7.0f, defaults.detailObjectDistance(), defaults.detailObjectDensity(),
         defaults.treeBillboardDistance(), 150, false},
    };
    auto* saves = game::ServiceLocator::Get<game::SaveEntities>();
    for (const TerrainCase& c : cases) {
        // The quality must be in the save before the component starts, since that is when it is
        // read.
        saves->SettingsSave()->graphicQuality = c.quality;
        auto* object = Make("terrain");
        auto* terrain = object->AddComponent<engine::Terrain>();
        auto* quality = object->AddComponent<game::qualityTerrain>();
        Step();
        // The saved float is cut to a whole level: 2.5 becomes 2 and gets the values of that
        // level.
        EXPECT_EQ(quality->qualityLevel, static_cast<int>(c.quality));
        EXPECT_EQ(terrain->detailObjectDistance(), c.distance) << c.quality;
        EXPECT_EQ(terrain->detailObjectDensity(), c.density) << c.quality;
        EXPECT_EQ(terrain->treeBillboardDistance(), c.billboard) << c.quality;
        EXPECT_EQ(terrain->heightmapPixelError(), c.pixelError) << c.quality;
        EXPECT_EQ(terrain->drawTreesAndFoliage(), c.trees) << c.quality;
        // Removed at once, so that the next case starts without the previous terrain in the scene.
        engine::Object::DestroyImmediate(object);
    }
}

}  // namespace
