/*
 * Follows the splash from start-up to the menu in game time, with the plug-in's callbacks sent by
 * hand. The finish callback sets the ads up and loads an interstitial, which is shown shortly
 * after it loads; dismissing it opens build index 1. Two ten-second checks guard against waiting
 * forever, one counted from the start and one from the finish. A check that falls due goes on to
 * the menu when online and shows the network popup when offline. Callbacks that arrive once the
 * splash is gone go to the ads manager instead.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "game/core/startup/AdsManager.h"
#include "game/core/startup/ConstantSdk.h"
#include "game/core/startup/splPageControl.h"
#include "tests/game/core/startup/StartupTest.h"

using namespace engine;
using namespace game;

namespace startuptest {
namespace {

// The scene list puts the splash at build index 0 and "Menu" at 1, so the scene name tells whether
// the splash has left.
class SplashTest : public StartupTest {
protected:
    SplashTest() {
        content.Scenes({{"splpage", ""}, {"Menu", R"({"name": "Menu marker"})"}});
        SceneManager::LoadScene("splpage");
        Step(0.25f);
        ads = Make("ads")->AddComponent<AdsManager>();
        popup = Make("popup");
        GameObject* object = Make("splash");
        // Kept inactive until popupNetwork is set, so the component finds its popup when it wakes.
        object->SetActive(false);
        splash = object->AddComponent<splPageControl>();
        splash->popupNetwork = popup;
        object->SetActive(true);
        bridge.results["getMoreApp"] =
            std::string(R"({"apps": [{"pkm": "com.city"}, {"pkm": "com.other"}]})");
    }

    std::string Scene() const { return SceneManager::GetActiveScene().name(); }
    // Steps in tenths of a second until game time reaches `time`.
    void RunTo(float time) {
        // The small margin absorbs the rounding of repeated 0.1 additions, which could otherwise
        // cost one step too many. A time already reached takes no step.
        while (Time::time() < time - 0.001f)
            Step(0.1f);
    }
    void Finish() { bridge.Callback(kRequestListener, "onFinish", {0, std::string("done")}); }
    // An error carries a reason after the placement, the other callbacks the placement alone.
    void Interstitial(const std::string& method) {
        if (method == "onError") {
            bridge.Callback(kAdsListener, method, {std::string("end_game"), std::string("no fill")});
        } else {
            bridge.Callback(kAdsListener, method, {std::string("end_game")});
        }
    }

    // Built after the base class, whose runtime it needs, and before the constructor body that
    // writes the scenes.
    TestContent content{runtime};
    AdsManager* ads = nullptr;
    GameObject* popup = nullptr;
    splPageControl* splash = nullptr;
};

TEST_F(SplashTest, StartsThePluginWithTheKeyOfItsPackage) {
    EXPECT_FALSE(popup->activeSelf());
    ASSERT_TRUE(ConstantSdk::sdkControl() != nullptr);
    const auto init = bridge.CallsOf("init");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(std::get<std::string>(init[0].args[1]), splPageControl::ANALYTICS_KEY);
    EXPECT_EQ(std::get<int>(init[0].args[2]), 10);

    // The key is chosen by package name, so changing the bridge's answer is enough to switch it.
    bridge.results["getPackageName"] = std::string(splPageControl::OTHER_PACKAGE);
    EXPECT_EQ(splPageControl::AnalyticsKey(*ConstantSdk::sdkControl()),
              std::string(splPageControl::OTHER_ANALYTICS_KEY));
}

TEST_F(SplashTest, WithoutTheFinishCallbackTheFirstCheckDecidesAfterTenSeconds) {
    SetOnline(false);
    RunTo(10.0f);
    EXPECT_FALSE(popup->activeSelf());
    RunTo(10.6f);
    EXPECT_TRUE(popup->activeSelf());
    RunTo(20.0f);
    EXPECT_EQ(Scene(), "splpage");
    EXPECT_TRUE(ads->rewardAds == nullptr);

    // Online, the same check goes on to build index 1.
    SetOnline(true);
    // A second splash begins at about 20 s, so its own ten seconds end shortly after 30: still
    // waiting at 30.0, gone by 30.6.
    SceneManager::LoadScene("splpage");
    Step(0.1f);
    GameObject* object = Make("splash");
    object->AddComponent<splPageControl>();
    RunTo(30.0f);
    EXPECT_EQ(Scene(), "splpage");
    RunTo(30.6f);
    EXPECT_EQ(Scene(), "Menu");
}

TEST_F(SplashTest, TheInterstitialShowsAQuarterSecondAfterLoadingAndItsDismissalLeaves) {
    RunTo(2.0f);
    Finish();
    EXPECT_TRUE(log.Contains(LogType::Log, "Finish init SDK"));
    ASSERT_EQ(ads->_listMoregame.apps.size(), 2u);
    EXPECT_TRUE(ads->rewardAds != nullptr);
    const auto banner = bridge.CallsOf("showBannerG");
    ASSERT_EQ(banner.size(), 1u);
    EXPECT_EQ(std::get<std::string>(banner[0].args[0]), "run_app");
    EXPECT_EQ(std::get<int>(banner[0].args[2]), 1);
    EXPECT_EQ(bridge.CallsOf("setAdListener").size(), 1u);
    ASSERT_EQ(bridge.CallsOf("loadAds").size(), 1u);
    EXPECT_EQ(std::get<std::string>(bridge.CallsOf("loadAds")[0].args[1]), "end_game");

    RunTo(3.0f);
    // Loaded at about 3.0 s, so the show is due near 3.25: not yet at 3.2, done by 3.3.
    Interstitial("onLoaded");
    EXPECT_TRUE(log.Contains(LogType::Log, "Full ads Loaded"));
    RunTo(3.2f);
    EXPECT_TRUE(bridge.CallsOf("showAds").empty());
    RunTo(3.3f);
    ASSERT_EQ(bridge.CallsOf("showAds").size(), 1u);
    // The splash's own load does not count as the ads manager's.
    EXPECT_FALSE(AdsManager::_fullAdsIsReady());

    // Counts only loads from here on, not the fixture's own. Running to 15 s passes the second
    // check, due about 12 s, and the count must stay at 1: leaving by dismissal may not be
    // followed by another load.
    int loads = 0;
    SceneManager::sceneLoaded().Add([&](engine::Scene&, LoadSceneMode) { ++loads; });
    Interstitial("onDismissed");
    EXPECT_TRUE(log.Contains(LogType::Log, "Full ads Dismissed"));
    Step(0.1f);
    EXPECT_EQ(Scene(), "Menu");
    RunTo(15.0f);
    EXPECT_EQ(loads, 1);
}

TEST_F(SplashTest, TheSecondCheckDecidesWhenTheInterstitialKeepsThePlayerWaiting) {
    RunTo(2.0f);
    Finish();
    // Past the first check's time of about 10 s but before the second's, which is ten seconds
    // after the finish at 2 s.
    RunTo(11.0f);
    // The first check was cancelled by the finish.
    EXPECT_EQ(Scene(), "splpage");
    RunTo(12.6f);
    EXPECT_EQ(Scene(), "Menu");

    // Outside the splash its interstitial callbacks reach the ads manager.
    Interstitial("onLoaded");
    EXPECT_TRUE(AdsManager::_fullAdsIsReady());
    const size_t loadsBefore = bridge.CallsOf("loadAds").size();
    Interstitial("onDismissed");
    EXPECT_FALSE(AdsManager::_fullAdsIsReady());
    EXPECT_EQ(bridge.CallsOf("loadAds").size(), loadsBefore + 1);
    // Makes the ad ready again, so that the error has something to clear.
    Interstitial("onLoaded");
    Interstitial("onError");
    EXPECT_FALSE(AdsManager::_fullAdsIsReady());
}

TEST_F(SplashTest, TheSecondCheckOfflineShowsThePopup) {
    SetOnline(false);
    RunTo(2.0f);
    Finish();
    // The first check's time passes without a popup even offline, because the finish has moved the
    // decision to about 12 s.
    RunTo(11.0f);
    EXPECT_FALSE(popup->activeSelf());
    RunTo(12.6f);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(Scene(), "splpage");
}

TEST_F(SplashTest, AnInterstitialErrorLeavesAtOnceOnlineAndShowsThePopupOffline) {
    Finish();
    SetOnline(false);
    Interstitial("onError");
    EXPECT_TRUE(log.Contains(LogType::Log, "Full ads Error"));
    EXPECT_TRUE(popup->activeSelf());
    Step(0.1f);
    EXPECT_EQ(Scene(), "splpage");
    // The same splash takes a second error. The popup already showing does not keep it from
    // leaving once the device is online.
    SetOnline(true);
    Interstitial("onError");
    Step(0.1f);
    EXPECT_EQ(Scene(), "Menu");
}

TEST_F(SplashTest, AFinishAfterTheSplashIsGoneStillSetsTheAdsUp) {
    RunTo(10.6f);
    ASSERT_EQ(Scene(), "Menu");
    EXPECT_TRUE(ads->rewardAds == nullptr);
    // The splash has already left through its first check, yet the finish still has to set up the
    // rewarded ads, the app list, the banner and the listener. The interstitial then reports to
    // the ads manager.
    Finish();
    EXPECT_TRUE(log.Contains(LogType::Log, "Finish init SDK"));
    EXPECT_TRUE(ads->rewardAds != nullptr);
    EXPECT_EQ(ads->_listMoregame.apps.size(), 2u);
    EXPECT_EQ(bridge.CallsOf("showBannerG").size(), 1u);
    ASSERT_EQ(bridge.CallsOf("setAdListener").size(), 1u);
    Interstitial("onLoaded");
    EXPECT_TRUE(AdsManager::_fullAdsIsReady());
    RunTo(25.0f);
    EXPECT_EQ(Scene(), "Menu");
}

TEST_F(SplashTest, StartGameGoesOnToBuildIndexOne) {
    // Leaves on the next step, with no callback and no timer involved.
    splash->StartGame();
    Step(0.1f);
    EXPECT_EQ(Scene(), "Menu");
}

}  // namespace
}  // namespace startuptest
