/*
 * Checks the loading screen, which picks the text table and then loads a scene behind a progress
 * bar, and the overlay that turns itself off after a load. The fixture writes text tables,
 * templates and scenes into test content, then steps the runtime a tenth of a second at a time
 * while reading the slider and the log. The localization instance is shared by the whole process,
 * so a test that depends on its language has to set it first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/startup/Loading.h"
#include "game/core/startup/LoadingSceneWait.h"
#include "tests/game/core/startup/StartupTest.h"

using namespace engine;
using namespace game;

namespace startuptest {
namespace {

class LoadingTest : public StartupTest {
protected:
    LoadingTest() {
        content.Write("Resources/Texts/en.txt", "1 OK\n2 Cancel\n");
        content.Write("Resources/Texts/de.txt", "1 Gut\n");
        // The target names enough templates for its load to take several frames.
        std::string crates;
        for (int i = 0; i < 12; ++i) {
            content.Write("Templates/Crate" + std::to_string(i) + ".json", R"({"root": {"name": "Crate"}})");
            crates += std::string(i ? ", " : "") + R"({"template": "Crate)" + std::to_string(i) + R"("})";
        }
        // The place in this list is the build index: "Target" is 2, the level that the progress
        // test asks for.
        content.Scenes({{"splpage", ""}, {"Menu", ""}, {"Target", crates}});
    }

    // A loading screen that stays across the load, so its end can be watched.
    Loading* MakeLoading(int level) {
        GameObject* root = Make("loading");
        // Kept inactive until Level and loadingUI are set, so that the component wakes with both
        // in place. Activating the root last is what starts it.
        root->SetActive(false);
        Object::DontDestroyOnLoad(root);
        slider = Make("progress", root)->AddComponent<Slider>();
        auto* loading = root->AddComponent<Loading>();
        loading->Level = level;
        loading->loadingUI = slider;
        root->SetActive(true);
        return loading;
    }

    TestContent content{runtime};
    Slider* slider = nullptr;
};

TEST_F(LoadingTest, LoadsTheTextTableOfTheDeviceLanguageWhenCreated) {
    // The instance lasts for the process: start this test from English.
    LocalizationManager& texts = LocalizationManager::Instance();
    texts.Load("en");
    struct Case {
        SystemLanguage language;
        std::string current, asset, first;
    };
    // Japanese has no file: nothing is loaded and the English text stays. German has one.
    const Case cases[] = {{SystemLanguage::Japanese, "en", "", "OK"},
                          {SystemLanguage::German, "de", "Texts/de", "Gut"},
                          {SystemLanguage::English, "en", "Texts/en", "OK"}};
    for (const auto& c : cases) {
        Application::SetSystemLanguage(c.language);
        // Creating the screen is enough to choose the language. It is destroyed at once so that it
        // never gets to load level 1.
        Object::DestroyImmediate(MakeLoading(1)->gameObject());
        EXPECT_EQ(texts.CurrentLanguage(), c.current);
        EXPECT_EQ(texts.CurrentAsset(), c.asset);
        EXPECT_EQ(texts.GetText(1), c.first);
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(LoadingTest, WaitsThreeSecondsThenShowsTheProgressOfTheLoad) {
    Loading* loading = MakeLoading(2);
    std::vector<float> before, during;
    // The limit lies between two steps of 0.1, so rounding in the summed time cannot add or drop a
    // step.
    while (Time::time() < 2.95f) {
        Step(0.1f);
        before.push_back(slider->value());
    }
    EXPECT_FALSE(loading->nacitani);
    EXPECT_EQ(loading->async, nullptr);
    for (float v : before)
        EXPECT_EQ(v, 0.0f);

    for (int frame = 0; frame < 12; ++frame) {
        Step(0.1f);
        during.push_back(slider->value());
    }
    EXPECT_TRUE(loading->nacitani);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Target");
    // The bar must never move backwards. At least one value strictly between 0 and 0.9 proves that
    // the load was seen under way and did not jump straight to the end.
    EXPECT_TRUE(std::is_sorted(during.begin(), during.end()));
    EXPECT_TRUE(std::any_of(during.begin(), during.end(), [](float v) { return v > 0.0f && v < 0.9f; }));
    EXPECT_EQ(during.back(), 1.0f);
    EXPECT_TRUE(log.Contains(LogType::Log, "Loading complete"));
}

TEST_F(LoadingTest, TheOverlayTurnsOffTwoSecondsAfterASceneHasLoaded) {
    GameObject* overlay = Make("overlay");
    Object::DontDestroyOnLoad(overlay);
    overlay->AddComponent<LoadingSceneWait>();
    EXPECT_TRUE(log.Contains(LogType::Log, "OnEnable called"));
    SceneManager::LoadScene("Menu");
    Step(0.1f);
    EXPECT_TRUE(log.Contains(LogType::Log, "OnSceneLoaded: Menu"));
    EXPECT_TRUE(log.Contains(LogType::Log, "Single"));
    // Eighteen steps after the load make 1.8 s, so the overlay is still on. Three more make 2.1 s
    // and pass the two-second delay.
    Step(0.1f, 18);
    EXPECT_TRUE(overlay->activeSelf());
    Step(0.1f, 3);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_TRUE(log.Contains(LogType::Log, "OnDisable"));
    // Once off it hears no more loads.
    SceneManager::LoadScene("splpage");
    Step(0.1f);
    EXPECT_EQ(log.Count(LogType::Log, "OnSceneLoaded: splpage"), 0);
}

}  // namespace
}  // namespace startuptest
