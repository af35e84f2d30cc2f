/*
 * Checks that one panel at a time is shown, that the shared HUD elements follow the list of the
 * panel on show, and that pausing works through the time scale. The fixture wires a small scene,
 * and the first frame makes the manager pick its default panel, so tests that switch panels or
 * pause run a frame first. Switching then goes through ShowPanel, either directly or as part of
 * pausing with a dialog, and the tests read the result from the active flags of the objects. The
 * last test covers a manager that outlives its scene.
 */
#include <gtest/gtest.h>

#include "game/core/panels/BasicPanel.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/panels/Pauser.h"
#include "game/core/panels/SharedGui.h"
#include "game/core/startup/AdsManager.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using game::PanelType;
using game::SharedGuiType;

namespace coretest {

// A game scene with the shared HUD (joystick, mini map, crosshair), an on-foot panel showing the joystick
// and the mini map, a vehicle panel showing the mini map, a dead screen and a map panel, all built as a
// scene load builds them.
class PanelsTest : public GameTest {
protected:
    PanelsTest() {
        // Panel types, roots and HUD references are set after AddComponent, so the whole scene is
        // built inside one construction phase; the components first run when it ends and then find
        // their fields filled.
        runtime.BeginConstruction();
        GameObject* hud = Make("SharedGui");
        shared = hud->AddComponent<game::SharedGui>();
        joystick = Make("joystick", hud);
        miniMap = Make("miniMap", hud);
        crosshair = Make("crosshair", hud);
        shared->leftJoystick = joystick;
        shared->miniMap = miniMap;
        shared->crosshair = crosshair;

        root = Make("Panels");
        game = AddPanel("GamePanel", PanelType::Game, {SharedGuiType::LeftJoystick, SharedGuiType::MiniMap});
        vehicle = AddPanel("VehiclePanel", PanelType::Vehicle, {SharedGuiType::MiniMap});
        dead = AddPanel("DeadPanel", PanelType::Dead, {});
        map = AddPanel("MapPanel", PanelType::Map, {});
        extra = Make("extra");
        vehicle->extraPanels.push_back(extra);
        vehicle->gameObject()->SetActive(false);

        GameObject* managerObject = Make("PanelsManager");
        manager = managerObject->AddComponent<game::PanelsManager>();
        // The manager is given just the root and finds the panels below it; no panel is registered
        // by hand.
        manager->roots.push_back(root);
        pauser = managerObject->AddComponent<game::Pauser>();
        popup = Make("popup");
        popup->SetActive(false);
        sharedPanel = Make("sharedPanel");
        pauser->_popupPause = popup;
        pauser->SharedPanel = sharedPanel;
        runtime.EndConstruction();
    }

    game::BasicPanel* AddPanel(const std::string& name, PanelType type, std::vector<SharedGuiType> visible) {
        auto* panel = Make(name, root)->AddComponent<game::BasicPanel>();
        panel->panelType = type;
        panel->visibleSharedGuiTypes = std::move(visible);
        return panel;
    }
    static bool Shown(Component* c) { return c->gameObject()->activeSelf(); }

    // These pointers have no initial values, so the constructor has to set them all.
    GameObject* root;
    GameObject *joystick, *miniMap, *crosshair, *extra, *popup, *sharedPanel;
    game::SharedGui* shared;
    game::BasicPanel *game, *vehicle, *dead, *map;
    game::PanelsManager* manager;
    game::Pauser* pauser;
};

TEST_F(PanelsTest, FirstFrameShowsTheDefaultPanelWithItsSharedElements) {
    Step();
    EXPECT_EQ(manager->ActivePanel(), game);
    EXPECT_TRUE(manager->CompareActivePanel(PanelType::Game));
    EXPECT_TRUE(Shown(game));
    EXPECT_FALSE(Shown(vehicle) || Shown(dead) || Shown(map));
    EXPECT_TRUE(joystick->activeSelf());
    EXPECT_TRUE(miniMap->activeSelf());
    // The crosshair was active when made; it is hidden because the game panel does not list it.
    EXPECT_FALSE(crosshair->activeSelf());
    EXPECT_TRUE(manager->HasPanel(PanelType::Map));
    EXPECT_FALSE(manager->HasPanel(PanelType::Tank));
}

TEST_F(PanelsTest, SwitchingShowsOnePanelAndItsListedElements) {
    Step();
    // The vehicle panel was inactive at load: it is created at its first showing.
    EXPECT_EQ(manager->ShowPanel(PanelType::Vehicle), vehicle);
    EXPECT_EQ(manager->PreviousPanel(), game);
    EXPECT_TRUE(Shown(vehicle));
    // Extra panels go on and off together with the panel that names them.
    EXPECT_TRUE(extra->activeSelf());
    EXPECT_FALSE(Shown(game));
    // The joystick is on the game panel's list but not on the vehicle panel's, so it goes; the
    // mini map is on both and stays.
    EXPECT_FALSE(joystick->activeSelf());
    EXPECT_TRUE(miniMap->activeSelf());

    manager->ShowPanel(PanelType::Game);
    EXPECT_FALSE(extra->activeSelf());
    EXPECT_TRUE(joystick->activeSelf());

    // The same type again: still shown, and the previous panel is that same one.
    manager->ShowPanel(PanelType::Game);
    EXPECT_TRUE(Shown(game));
    EXPECT_EQ(manager->PreviousPanel(), game);
}

TEST_F(PanelsTest, DeadScreenLeavesTheSharedElementsAsTheyWere) {
    Step();
    manager->ShowPanel(PanelType::Dead);
    EXPECT_FALSE(Shown(game));
    EXPECT_TRUE(Shown(dead));
    // The dead panel has an empty list, which would hide both elements if it were applied; for
    // this type the shared elements are left alone.
    EXPECT_TRUE(joystick->activeSelf());
    EXPECT_TRUE(miniMap->activeSelf());
}

TEST_F(PanelsTest, UnknownTypeHidesEverything) {
    Step();
    EXPECT_EQ(manager->ShowPanel(PanelType::Tank), nullptr);
    EXPECT_EQ(manager->ActivePanel(), nullptr);
    // The failed switch still counts as one: the active panel becomes null and the game panel
    // moves to previous. With no active panel, comparing with the requested type is false as well.
    EXPECT_EQ(manager->PreviousPanel(), game);
    EXPECT_FALSE(Shown(game) || Shown(vehicle) || Shown(dead) || Shown(map));
    EXPECT_FALSE(joystick->activeSelf() || miniMap->activeSelf() || crosshair->activeSelf());
    EXPECT_FALSE(manager->CompareActivePanel(PanelType::Tank));
}

TEST_F(PanelsTest, SharedGuiTable) {
    EXPECT_EQ(shared->AllTypes.size(), 24u);
    EXPECT_EQ(shared->AllTypes.front(), SharedGuiType::VehicleButton);
    EXPECT_EQ(shared->AllTypes.back(), SharedGuiType::HitIndicator);
    EXPECT_EQ(shared->GetGuiObject(SharedGuiType::LeftJoystick), joystick);
    // Two ways to get null: a type in the table whose object the fixture did not assign, and below
    // it a number outside the table.
    EXPECT_EQ(shared->GetGuiObject(SharedGuiType::HealthInfo), nullptr);
    EXPECT_EQ(shared->GetGuiObject(static_cast<SharedGuiType>(24)), nullptr);
}

TEST_F(PanelsTest, PauseAtTheTinyTimeScale) {
    Step();
    pauser->Pause();
    EXPECT_EQ(Time::timeScale(), 0.0001f);
    EXPECT_TRUE(pauser->IsGamePaused());
    EXPECT_TRUE(popup->activeSelf());
    // Game time all but stops.
    const float before = Time::time();
    // Four frames of 0.25 s make one unscaled second, which at a scale of 0.0001 moves game time
    // by 0.0001 s.
    Step(0.25f, 4);
    EXPECT_NEAR(Time::time() - before, 0.0001f, 1e-6f);

    pauser->Resume();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(pauser->IsGamePaused());
    EXPECT_FALSE(popup->activeSelf());

    // Paused means the pauser's own scale and not merely slow or stopped time, so 0 and 0.001 both
    // count as running.
    for (float scale : {0.0f, 0.001f}) {
        Time::SetTimeScale(scale);
        EXPECT_FALSE(pauser->IsGamePaused()) << scale;
    }
}

TEST_F(PanelsTest, PauseAfterTheEndOfTheGameDoesNothingButDialogsStillPause) {
    Step();
    pauser->endGame = true;
    pauser->Pause();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(popup->activeSelf());

    // The end-of-game flag blocks Pause but not this call, which also returns the panel it has
    // shown.
    EXPECT_EQ(pauser->PauseWithDialog(PanelType::Map), map);
    EXPECT_TRUE(pauser->IsGamePaused());
    EXPECT_TRUE(manager->CompareActivePanel(PanelType::Map));
    EXPECT_FALSE(sharedPanel->activeSelf());
}

TEST_F(PanelsTest, OneAdsManagerForTheWholeRun) {
    GameObject* first = Make("ads");
    auto* ads = first->AddComponent<game::AdsManager>();
    EXPECT_EQ(game::AdsManager::Instance(), ads);
    GameObject* copy = Make("ads copy");
    // A plain pointer could not be tested after its object is destroyed; the reference turns false
    // instead. The frame below gives the destruction time to take effect.
    const Ref<GameObject> copyRef = copy;
    copy->AddComponent<game::AdsManager>();
    Step();
    EXPECT_FALSE(static_cast<bool>(copyRef));
    runtime.ReplaceActiveScene("Next", 2);
    EXPECT_EQ(game::AdsManager::Instance(), ads);
}

}  // namespace coretest
