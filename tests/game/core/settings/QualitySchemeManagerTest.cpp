/*
 * Checks how the stored graphics quality selects one of four schemes and how long that choice
 * holds. The fixture redirects PlayerPrefs to a store of its own and gives each scheme a bike
 * limit equal to its index, so the limit read back names the scheme chosen. ChosenWith builds a
 * fresh set of services per call, while the tests about the first launch and a later change build
 * theirs directly.
 */
#include "game/core/settings/QualitySchemeManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/game/core/GameTest.h"

namespace {

using engine::LogType;
using engine::PlayerPrefs;

class QualitySchemeManagerTest : public coretest::GameTest {
protected:
    QualitySchemeManagerTest() {
        // PlayerPrefs keeps a pointer to this member, so the destructor has to detach it before
        // the store goes away.
        PlayerPrefs::SetStore(&store);
        schemes = std::make_unique<game::QualitySchemes>();
        schemes->schemes.resize(4);
        for (int i = 0; i < 4; ++i)
            schemes->schemes[static_cast<size_t>(i)].vehicleSpawn.maxBikeCount = i;
    }
    ~QualitySchemeManagerTest() override { PlayerPrefs::SetStore(nullptr); }

    // The bike limit of the scheme chosen in a new scene with the stored graphics quality.
    int ChosenWith(float quality) {
        // Cases in one test run one after another, so services cached for the previous object must
        // be dropped first.
        game::ServiceLocator::Reset();
        // Written before SaveEntities is added, so the value is in place whenever the settings are
        // loaded.
        PlayerPrefs::SetFloat("SaveRoot>settingsSave|Param:graphicQuality", quality);
        auto* object = Make("services");
        object->AddComponent<game::SaveEntities>();
        auto* manager = object->AddComponent<game::QualitySchemeManager>();
        manager->schemes = schemes.get();
        const game::QualityScheme* scheme = manager->GetScheme();
        // The scheme is still read after this, which works because the catalogue belongs to the
        // fixture and not to the destroyed object.
        engine::Object::DestroyImmediate(object);
        return scheme ? scheme->vehicleSpawn.maxBikeCount : -1;
    }

    engine::PreferenceStore store;
    std::unique_ptr<game::QualitySchemes> schemes;
};

TEST_F(QualitySchemeManagerTest, TheQualityIsClampedAndTruncated) {
    // The fraction is cut, not rounded (2.7 gives 2, 0.99 gives 0), and values outside 0 to 3 go
    // to the nearer end (5 gives 3, -1 gives 0).
    const std::vector<std::pair<float, int>> cases = {{0.0f, 0}, {1.0f, 1},  {2.7f, 2}, {3.0f, 3},
                                                      {5.0f, 3}, {-1.0f, 0}, {0.99f, 0}};
    for (const auto& [quality, scheme] : cases)
        EXPECT_EQ(ChosenWith(quality), scheme) << quality;
}

TEST_F(QualitySchemeManagerTest, TheFirstLaunchTakesTheMediumScheme) {
    auto* object = Make("services");
    object->AddComponent<game::SaveEntities>();
    auto* manager = object->AddComponent<game::QualitySchemeManager>();
    manager->schemes = schemes.get();
    // Nothing was stored, so index 1 comes from the default quality.
    EXPECT_EQ(manager->GetScheme()->vehicleSpawn.maxBikeCount, 1);
}

TEST_F(QualitySchemeManagerTest, TheSchemeStaysForTheSceneWhenTheQualityChanges) {
    auto* object = Make("services");
    auto* saves = object->AddComponent<game::SaveEntities>();
    auto* manager = object->AddComponent<game::QualitySchemeManager>();
    manager->schemes = schemes.get();
    const game::QualityScheme* first = manager->GetScheme();
    // A fresh choice would now give index 3; the same pointer shows that the first one is kept.
    saves->SettingsSave()->graphicQuality = 3.0f;
    EXPECT_EQ(manager->GetScheme(), first);
}

TEST_F(QualitySchemeManagerTest, AMissingSchemeIsAnError) {
    // Only indices 0 and 1 remain. Quality 2 is not lowered to the last scheme: GetScheme returns
    // null, which ChosenWith turns into -1.
    schemes->schemes.resize(2);
    EXPECT_EQ(ChosenWith(2.0f), -1);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "QualitySchemeManager on 'services' has no quality scheme for the quality 2."));
}

}  // namespace
