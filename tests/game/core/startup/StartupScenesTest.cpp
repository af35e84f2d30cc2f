// The start-up scenes of the game's content, run as the device runs them: splash, menu, game and back.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Find.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"
#include "game/core/startup/AdsManager.h"
#include "game/core/startup/MoregameAnim.h"
#include "game/core/startup/SceneLoadManager.h"
#include "game/core/startup/splPageControl.h"
#include "tests/game/core/startup/StartupTest.h"

using namespace engine;
using namespace game;

namespace startuptest {
namespace {

// Loads the game's own scenes instead of made-up ones. The types are registered before the first
// load, and the app list is in place before any scene can ask for it.
class StartupScenesTest : public StartupTest {
protected:
    StartupScenesTest() {
        game::RegisterTypes();
        bridge.results["getMoreApp"] =
            std::string(R"({"apps": [{"pkm": "com.city", "title": "1", "cover": "0"},
                                     {"pkm": "com.kestra7.racer"}, {"pkm": "com.kestra7.pilot"}]})");
        SceneManager::LoadScene("splpage");
        Step(0.1f);
    }
    std::string Scene() const { return SceneManager::GetActiveScene().name(); }
    void RunTo(float time) {
        while (Time::time() < time - 0.001f)
            Step(0.1f);
    }
};

TEST_F(StartupScenesTest, OfflineTheSplashShowsItsNetworkPopup) {
    ASSERT_EQ(Scene(), "splpage");
    auto* splash = FindObjectOfType<splPageControl>();
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(splash->popupNetwork);
    EXPECT_FALSE(splash->popupNetwork->activeSelf());
    // Switched off only after the splash has started: the connection counts at the moment the
    // check falls due.
    SetOnline(false);
    RunTo(10.6f);
    EXPECT_TRUE(splash->popupNetwork->activeSelf());
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(StartupScenesTest, SplashMenuGameAndBackWithOneAdsManager) {
    // Kept to compare at the end, where the same object must still be the only ads manager after
    // three scene changes.
    AdsManager* ads = AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_FALSE(ads->_noti12h.empty());
    RunTo(1.0f);
    bridge.Callback(kRequestListener, "onFinish", {0, std::string()});
    bridge.Callback(kAdsListener, "onLoaded", {std::string("end_game")});
    // Leaves half a second for the loaded interstitial to be shown before it is dismissed.
    RunTo(1.5f);
    bridge.Callback(kAdsListener, "onDismissed", {std::string("end_game")});
    Step(0.1f, 2);
    ASSERT_EQ(Scene(), "Menu");

    std::vector<std::string> packages;
    for (auto* icon : FindObjectsOfType<MoregameAnim>())
        packages.push_back(icon->_pkn);
    // Sorted so that the order in which the icons are found does not matter. Three apps came in,
    // but "com.city" gets no icon.
    std::sort(packages.begin(), packages.end());
    EXPECT_EQ(packages, (std::vector<std::string>{"com.kestra7.pilot", "com.kestra7.racer"}));

    FindObjectOfType<SceneLoadManager>()->LoadGame();
    Step(0.1f);
    ASSERT_EQ(Scene(), "SmallCity (Simple)");
    // Game time almost stands still here. The way back to the menu must still work and must set
    // the scale to 1 again, or the menu would run frozen.
    Time::SetTimeScale(0.0001f);
    FindObjectOfType<SceneLoadManager>()->LoadMainMenu();
    Step(0.1f);
    EXPECT_EQ(Scene(), "Menu");
    EXPECT_EQ(Time::timeScale(), 1.0f);

    EXPECT_EQ(AdsManager::Instance(), ads);
    EXPECT_EQ(FindObjectsOfType<AdsManager>().size(), 1u);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

}  // namespace
}  // namespace startuptest
