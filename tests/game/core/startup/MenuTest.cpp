/*
 * Follows the menu's scene changes and its small components from the call to the scene that
 * results. The fixture creates the ads manager first and then enters "Menu", so each test starts
 * with a manager that has already lived through a load. A requested scene becomes active at the
 * next Step, which lets the tests look at the state in between.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "game/core/startup/AdsManager.h"
#include "game/core/startup/MainMenu.h"
#include "game/core/startup/SceneLoadManager.h"
#include "game/core/startup/changeScene.h"
#include "game/core/startup/quitButton.h"
#include "tests/game/core/startup/StartupTest.h"

using namespace engine;
using namespace game;

namespace startuptest {
namespace {

class MenuTest : public StartupTest {
protected:
    MenuTest() {
        content.Scenes({{"splpage", ""}, {"Menu", ""}, {"SmallCity (Simple)", ""}});
        ads = Make("ads")->AddComponent<AdsManager>();
        SceneManager::LoadScene("Menu");
        Step(0.1f);
    }

    // The objects are made in the scene that is active now, so call this after entering the scene
    // the loader should belong to.
    SceneLoadManager* MakeLoader() {
        buttons = Make("buttons");
        loading = Make("loading");
        loading->SetActive(false);
        auto* loader = Make("scene load")->AddComponent<SceneLoadManager>();
        loader->_buttonmain = buttons;
        loader->_loading = loading;
        return loader;
    }
    std::string Scene() const { return SceneManager::GetActiveScene().name(); }

    TestContent content{runtime};
    AdsManager* ads = nullptr;
    GameObject* buttons = nullptr;
    GameObject* loading = nullptr;
};

TEST_F(MenuTest, StartingTheGameShowsAnInterstitialWithoutItsOverlayAndLoadsTheGameScene) {
    ads->Init("");
    GameObject* adsOverlay = Make("ads overlay");
    adsOverlay->SetActive(false);
    ads->_loadingAds = adsOverlay;
    SceneLoadManager* loader = MakeLoader();
    loader->LoadGame();
    EXPECT_EQ(bridge.CallsOf("showAds").size(), 1u);
    // The overlay was given to the manager, so its staying off shows that the interstitial was
    // requested without it.
    EXPECT_FALSE(adsOverlay->activeSelf());
    EXPECT_FALSE(buttons->activeSelf());
    EXPECT_TRUE(loading->activeSelf());
    Step(0.1f);
    EXPECT_EQ(Scene(), "SmallCity (Simple)");
    EXPECT_EQ(AdsManager::Instance(), ads);
}

TEST_F(MenuTest, ReturningFromAPausedGameRestoresTheTimeScaleFirst) {
    SceneManager::LoadScene("SmallCity (Simple)");
    Step(0.1f);
    SceneLoadManager* loader = MakeLoader();
    Time::SetTimeScale(0.0001f);
    loader->LoadMainMenu();
    // Checked before the Step: the time scale is global and would carry over into the menu, so it
    // is restored while the game scene is still active.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_EQ(Scene(), "SmallCity (Simple)");
    Step(0.1f);
    EXPECT_EQ(Scene(), "Menu");
}

TEST_F(MenuTest, SmallMenuComponents) {
    // Starts from a different setting, so NeverSleep afterwards must come from the component.
    Screen::SetSleepTimeout(SleepTimeout::SystemSetting);
    Make("menu")->AddComponent<MainMenu>();
    Step(0.1f);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);

    auto* change = Make("change")->AddComponent<changeScene>();
    change->sceneName = "splpage";
    change->button();
    Step(0.1f);
    EXPECT_EQ(Scene(), "splpage");

    Make("quit")->AddComponent<quitButton>()->quit();
    // Quitting is only recorded as a request, so the test process carries on.
    EXPECT_TRUE(runtime.quitRequested());
}

}  // namespace
}  // namespace startuptest
