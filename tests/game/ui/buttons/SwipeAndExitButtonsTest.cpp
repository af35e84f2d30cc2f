// The swipe groups (a held action button hides its group and lets the camera pad take the finger), the
// exit panel's keys and button, and the store link button.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/touch/TouchButton.h"
#include "engine/touch/TouchInput.h"
#include "engine/touch/TouchPad.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/panels/BasicPanel.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/settings/SettingsManager.h"
#include "game/ui/buttons/ButtonsSwipeManager.h"
#include "game/ui/buttons/ExitGame.h"
#include "game/ui/buttons/ExitGameButton.h"
#include "game/ui/buttons/RateorMoreGameButton.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace uitest {

// Drives touch buttons and menu panels with queued key events and checks the state that follows a
// frame. In the swipe tests a bound key presses a TouchButton, the swipe manager reacts by hiding
// the group that holds it, and the camera pad reports whether it may take the finger. The exit
// tests send Escape to a small set of panels and watch which one the panel manager has active. The
// store button is clicked directly, and the recorded URLs are compared.
class SwipeButtonsTest : public coretest::GameTest {
protected:
    void Build(game::ControlMode mode) {
        game::SettingsManager::GameSettings()->ControlMode = mode;
        TouchInput::SetKeyBindings(*TouchKeyBindings::Parse(
            R"({"buttons": {"AttackButton": ["j"], "JumpButton": ["space"], "FlyButton": ["t"]}})",
            "test keys"));
        GameObject* hud = Make("Hud");
        hud->AddComponent<Canvas>();
        pad = Make("CameraPad", hud)->AddComponent<TouchPad>();
        manager = hud->AddComponent<game::ButtonsSwipeManager>();
        // Button() indexes this list, so both groups must exist before its first call. Group 0
        // gets attack and jump, group 1 gets fly and the null entry.
        manager->buttonGroups.resize(2);
        attack = Button("AttackButton", hud, 0);
        jump = Button("JumpButton", hud, 0);
        fly = Button("FlyButton", hud, 1);
        manager->buttonGroups[1].buttons.emplace_back(nullptr);  // an empty entry is skipped
        Step();
    }
    // The object's name ties it to the key bindings, so it must match a name in the JSON above:
    // AttackButton answers to J.
    TouchButton* Button(const char* name, GameObject* hud, int group) {
        GameObject* o = Make(name, hud);
        o->AddComponent<RectTransform>();
        auto* button = o->AddComponent<TouchButton>();
        manager->buttonGroups[group].buttons.emplace_back(button);
        return button;
    }
    // Queues a single change and runs one frame to handle it. A key sent down stays held over
    // later steps until its release is queued.
    void Key(KeyCode key, bool down) {
        InputSystem::Of(runtime).Queue(down ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
        Step();
    }

    TouchPad* pad;
    game::ButtonsSwipeManager* manager;
    TouchButton* attack;
    TouchButton* jump;
    TouchButton* fly;
};

TEST_F(SwipeButtonsTest, AHeldButtonHidesItsGroupAndSwipesInUntilReleased) {
    Build(game::ControlMode::Touch);
    // J presses only the attack button; jump disappears too because it shares group 0.
    Key(KeyCode::J, true);
    EXPECT_FALSE(attack->visible());
    EXPECT_FALSE(jump->visible());
    EXPECT_TRUE(fly->visible());
    EXPECT_TRUE(pad->swipeIn());
    Step();
    EXPECT_FALSE(attack->visible()) << "still held";

    // A press in the other group moves the swipe there.
    Key(KeyCode::T, true);
    // J is still down here, yet group 0 returns: the latest press decides which single group is
    // hidden.
    EXPECT_TRUE(attack->visible());
    EXPECT_FALSE(fly->visible());
    EXPECT_TRUE(pad->swipeIn());
    // The newer key goes up first, while J is still held; the checks come once both are released.
    Key(KeyCode::T, false);
    Key(KeyCode::J, false);
    EXPECT_TRUE(fly->visible());
    EXPECT_TRUE(attack->visible());
    EXPECT_FALSE(pad->swipeIn());
    EXPECT_FALSE(manager->swiped());
}

TEST_F(SwipeButtonsTest, AGroupOfInactiveButtonsIsNeitherShownNorPressed) {
    Build(game::ControlMode::Touch);
    // Hidden beforehand, so a manager that wrongly showed the group would turn visible() true.
    fly->SetVisible(false);
    fly->gameObject()->SetActive(false);
    Key(KeyCode::T, true);
    EXPECT_FALSE(fly->visible());
    EXPECT_FALSE(pad->swipeIn());
}

TEST_F(SwipeButtonsTest, TheKeyboardModeLeavesTheGroupsAlone) {
    Build(game::ControlMode::Keyboard);
    Key(KeyCode::J, true);
    EXPECT_TRUE(attack->visible());
    EXPECT_FALSE(pad->swipeIn());
}

class ExitButtonsTest : public coretest::GameTest {
protected:
    // The gui stays inactive until the panels, roots and default type are in place, so the manager
    // wakes with its complete set-up when the gui is activated.
    ExitButtonsTest() {
        gui = Make("gui");
        gui->SetActive(false);
        for (game::PanelType type :
             {game::PanelType::MainMenu, game::PanelType::ExitGame, game::PanelType::QuestOffer}) {
            GameObject* o = Make("Panel", gui);
            o->SetActive(false);
            o->AddComponent<game::BasicPanel>()->panelType = type;
        }
        panels = gui->AddComponent<game::PanelsManager>();
        panels->roots.emplace_back(gui);
        panels->defaultPanelType = game::PanelType::MainMenu;
        gui->SetActive(true);
    }
    // Press and release take a frame each, so the key is up again when this returns and a second
    // call counts as a new press.
    void Escape() {
        InputSystem::Of(runtime).Queue(InputEvent::KeyDown(KeyCode::Escape));
        Step();
        InputSystem::Of(runtime).Queue(InputEvent::KeyUp(KeyCode::Escape));
        Step();
    }
    GameObject* gui;
    game::PanelsManager* panels;
};

TEST_F(ExitButtonsTest, EscapeOpensTheExitPanelAndItsButtonGoesBackOrQuits) {
    gui->AddComponent<game::ExitGame>();
    Step();
    Escape();
    ASSERT_TRUE(panels->CompareActivePanel(game::PanelType::ExitGame));
    // The button sits on the open exit panel itself, so it is hidden along with the panel once
    // Escape leads back.
    auto* quit = panels->ActivePanel()->gameObject()->AddComponent<game::ExitGameButton>();
    Escape();
    EXPECT_TRUE(panels->CompareActivePanel(game::PanelType::MainMenu)) << "back, not the exit panel again";
    EXPECT_FALSE(quit->gameObject()->activeSelf());
    // A direct call reaches the component although its panel is now hidden, so quitting is checked
    // apart from the panel's state.
    quit->OnClick();
    EXPECT_TRUE(runtime.quitRequested());
}

TEST_F(ExitButtonsTest, EscapeLeavesABannerOrAModalDialogAlone) {
    auto* exit = gui->AddComponent<game::ExitGame>();
    Step();
    panels->ShowPanel(game::PanelType::QuestOffer);
    Escape();
    EXPECT_TRUE(panels->CompareActivePanel(game::PanelType::QuestOffer));
    panels->ShowPanel(game::PanelType::MainMenu);
    // From the main menu Escape would open the exit panel, as the test before shows; the active
    // banner is the only thing here that holds it back.
    exit->Banner = Make("Banner");
    Escape();
    EXPECT_TRUE(panels->CompareActivePanel(game::PanelType::MainMenu));
}

TEST_F(ExitButtonsTest, TheRateButtonOpensTheGamesPageEachTimeAndTheMakersWithoutRating) {
    auto* rate = Make("Rate")->AddComponent<game::RateorMoreGameButton>();
    rate->googlePlay = "https://store.example/app?id=";
    Application::SetIdentifier("org.city.test");
    rate->OnClick();
    rate->OnClick();
    // With rating off the identifier is left out, so the third address is the bare googlePlay
    // prefix.
    rate->rateOn = false;
    rate->OnClick();
    const std::vector<std::string> expected = {"https://store.example/app?id=org.city.test",
                                               "https://store.example/app?id=org.city.test",
                                               "https://store.example/app?id="};
    // Comparing the whole list also checks the order and that each of the three clicks opened
    // exactly one page.
    EXPECT_EQ(Application::openedURLs(), expected);
}

}  // namespace uitest
