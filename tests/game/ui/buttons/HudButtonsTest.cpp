// The HUD's buttons: pause (also when the application goes to the background), resume, the weapon switch,
// a panel switch, and back to the menu.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/core/panels/BasicPanel.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/panels/Pauser.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/startup/SceneLoadManager.h"
#include "game/player/weapons/WeaponInventory.h"
#include "game/ui/buttons/MenuSceneButton.h"
#include "game/ui/buttons/PauseButton.h"
#include "game/ui/buttons/ResumeButton.h"
#include "game/ui/buttons/ShowPanelButton.h"
#include "game/ui/buttons/SwitchWeaponButton.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace uitest {
namespace {

// Exercises HUD button components without going through the pointer: the tests call OnClick
// directly and then look at the pauser, the panels, the time scale or the inventory's counter. The
// fixture supplies a pauser with its popup and one shared object to which Button() adds the
// component under test. The inventory stub only counts SwitchGun calls, and its empty Awake, Start
// and Update keep the real inventory's own set-up and frame work out of the test.
class CountingInventory : public game::WeaponInventory {
public:
    int switches = 0;
    void Awake() override {}
    void Start() override {}
    void Update() override {}
    void SwitchGun() override { ++switches; }
};

}  // namespace

class HudButtonsTest : public coretest::GameTest {
protected:
    // The popup starts hidden, so finding it active later shows that pausing opened it.
    HudButtonsTest() {
        popup = Make("PausePopup");
        popup->SetActive(false);
        pauser = Make("Pauser")->AddComponent<game::Pauser>();
        pauser->_popupPause = popup;
        buttons = Make("Buttons");
    }
    template <typename T>
    T* Button() {
        return buttons->AddComponent<T>();
    }
    GameObject* popup;
    game::Pauser* pauser;
    GameObject* buttons;
};

TEST_F(HudButtonsTest, PauseAndResume) {
    // The cursor lock checked after the resume goes with this mode, so it is set before any button
    // is made.
    game::SettingsManager::GameSettings()->ControlMode = game::ControlMode::Keyboard;
    auto* pause = Button<game::PauseButton>();
    Step();
    pause->OnClick();
    EXPECT_TRUE(pauser->IsGamePaused());
    EXPECT_TRUE(popup->activeSelf());
    Button<game::ResumeButton>()->OnClick();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);  // back to playing with the mouse

    // Leaving for the background pauses; coming back does not resume.
    runtime.ApplicationPause(true);
    // The resume above left time running, so this pause can come only from the background call.
    EXPECT_TRUE(pauser->IsGamePaused());
    runtime.ApplicationPause(false);
    EXPECT_TRUE(pauser->IsGamePaused());
}

TEST_F(HudButtonsTest, TheWeaponSwitchFindsThePlayersInventoryAtItsFirstClick) {
    auto* button = Button<game::SwitchWeaponButton>();
    Step();
    // The player is made after the HUD woke.
    auto* inventory = Make("Player")->AddComponent<CountingInventory>();
    button->OnClick();
    button->OnClick();
    // The frame above ran with no inventory to find, so a lookup made only on waking would leave
    // this at 0.
    EXPECT_EQ(inventory->switches, 2);
}

TEST_F(HudButtonsTest, APanelButtonShowsItsPanelAndHidesTheMainButtons) {
    // panelType and roots are filled in before EndConstruction, so the panels and their manager
    // wake with them already set.
    runtime.BeginConstruction();
    GameObject* root = Make("Panels");
    for (game::PanelType type : {game::PanelType::Game, game::PanelType::Options}) {
        GameObject* o = Make("Panel", root);
        o->AddComponent<game::BasicPanel>()->panelType = type;
    }
    auto* manager = Make("PanelsManager")->AddComponent<game::PanelsManager>();
    manager->roots.push_back(root);
    runtime.EndConstruction();
    game::ServiceLocator::Reset();  // the pause service looked for a panel switcher before there was one
    Step();
    GameObject* main = Make("MainButtons");
    auto* button = Button<game::ShowPanelButton>();
    button->panelType = game::PanelType::Options;
    button->_buttonMain = main;
    button->OnClick();
    EXPECT_TRUE(manager->CompareActivePanel(game::PanelType::Options));
    EXPECT_FALSE(main->activeSelf());
}

TEST_F(HudButtonsTest, TheMenuButtonResumesAndLoadsTheMenuBehindTheLoadingScreen) {
    GameObject* loading = Make("Loading");
    loading->SetActive(false);
    Make("Loader")->AddComponent<game::SceneLoadManager>()->_loading = loading;
    // Pausing first gives the click something to undo; otherwise the time scale would be 1 already
    // and the check below would pass without a resume.
    pauser->Pause();
    Button<game::MenuSceneButton>()->OnClick();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(loading->activeSelf());
}

}  // namespace uitest
