// The desktop's keys: inert on a phone or with the touch controls; on the desktop the touch controls hide,
// Escape and the map key open and close the screens in their order, the wheel zooms the map within its
// window, and the action queries follow the player's state and the open screens.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "game/core/panels/BasicPanel.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/panels/Pauser.h"
#include "game/player/controls/PCKeysController.h"
#include "game/player/motor/PlayerController.h"
#include "game/ui/map/MapPanel.h"
#include "tests/game/player/PlayerScene.h"

using engine::KeyCode;

namespace playertest {

class PCKeysControllerTest : public PlayerScene {
protected:
    // The control mode is read once per run: each test picks it before anything reads it.
    void Build(game::ControlMode mode) {
        game::SettingsManager::GameSettings()->ControlMode = mode;
        engine::InputSystem::Of(runtime).SetSettings(*engine::InputSettings::Parse(
            R"({"axes": [{"name": "Mouse ScrollWheel", "type": "MouseMovement", "axis": "ScrollWheel"}]})",
            "test input"));
        CreatePlayer();
        gui = Make("gui");
        gui->SetActive(false);
        touchButton = Make("AttackButton", gui);
        popup = Make("PausePopup", gui);
        popup->SetActive(false);
        pauser = gui->AddComponent<game::Pauser>();
        pauser->_popupPause = popup;
        for (game::PanelType type : {game::PanelType::Game, game::PanelType::QuestOffer}) {
            engine::GameObject* o = Make("Panel", gui);
            o->SetActive(false);
            o->AddComponent<game::BasicPanel>()->panelType = type;
        }
        engine::GameObject* mapObject = Make("Map", gui);
        mapObject->SetActive(false);
        map = mapObject->AddComponent<game::MapPanel>();
        mapCamera = Make("MapCamera")->AddComponent<engine::Camera>();
        mapCamera->SetOrthographic(true);
        mapCamera->SetOrthographicSize(-300);
        map->bigMapView = mapCamera;
        panels = gui->AddComponent<game::PanelsManager>();
        panels->roots.emplace_back(gui);
        panels->defaultPanelType = game::PanelType::Game;
        gui->SetActive(true);
    }

    game::PCKeysController* AddKeys() {
        auto* keys = gui->AddComponent<game::PCKeysController>();
        keys->objectForHide.emplace_back(touchButton);
        keys->mapCode = KeyCode::M;
        keys->frontCode = KeyCode::W;
        keys->attackCode.controlType = game::ControlType::Mouse;
        keys->helicopterAttack001Code.alternativeButtonName = "MiniGunButton";
        keys->helicopterAttack002Code.controlType = game::ControlType::Mouse;
        keys->helicopterAttack002Code.mouseButtonType = game::MouseButtonType::Right;
        keys->helicopterAttack002Code.alternativeButtonName = "RocketsButton";
        Step();
        return keys;
    }
    void Tap(KeyCode key) {
        Press(key);
        Step();
        Release(key);
        Step();
    }
    void Wheel(float notch) {
        engine::InputSystem::Of(runtime).Queue(engine::InputEvent::Scroll({0, notch}));
        Step();
    }
    void Keyboard() { Build(game::ControlMode::Keyboard); }

    void ExpectInert() {
        auto* keys = AddKeys();
        EXPECT_FALSE(keys->IsPC());
        EXPECT_TRUE(touchButton->activeSelf());
        Tap(KeyCode::Escape);
        Tap(KeyCode::M);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_TRUE(panels->CompareActivePanel(game::PanelType::Game));
        EXPECT_FALSE(keys->InHideObjects(touchButton));
    }

    engine::GameObject* gui;
    engine::GameObject* touchButton;
    engine::GameObject* popup;
    game::Pauser* pauser;
    game::MapPanel* map;
    engine::Camera* mapCamera;
    game::PanelsManager* panels;
};

TEST_F(PCKeysControllerTest, APhoneLeavesItInert) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    Keyboard();
    ExpectInert();
}

TEST_F(PCKeysControllerTest, TheTouchControlsOnADesktopLeaveItInert) {
    Build(game::ControlMode::Touch);
    ExpectInert();
}

TEST_F(PCKeysControllerTest, EscapeClosesTheMapFirstThenTogglesThePauseWithTheCursor) {
    Keyboard();
    auto* keys = AddKeys();
    ASSERT_TRUE(keys->IsPC());
    EXPECT_FALSE(touchButton->activeSelf());
    EXPECT_TRUE(keys->InHideObjects(touchButton));
    EXPECT_EQ(game::PCKeysController::Instance(), keys);

    Tap(KeyCode::Escape);
    EXPECT_TRUE(pauser->IsGamePaused());
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_TRUE(engine::Cursor::visible());
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);
    Tap(KeyCode::Escape);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked);

    Tap(KeyCode::M);
    EXPECT_TRUE(panels->CompareActivePanel(game::PanelType::Map));
    EXPECT_TRUE(keys->mapShowed);
    Tap(KeyCode::Escape);
    EXPECT_TRUE(panels->CompareActivePanel(game::PanelType::Game)) << "the map closed, no pause opened";
    EXPECT_FALSE(popup->activeSelf());

    // The pause closed by its own button: the next Escape opens it again.
    Tap(KeyCode::Escape);
    pauser->Resume();
    Step();
    Tap(KeyCode::Escape);
    EXPECT_TRUE(popup->activeSelf());
}

// One notch of an unpaused frame would move the size by 125 000; it stops at the window's ends.
TEST_F(PCKeysControllerTest, TheWheelZoomsTheOpenMapWithinItsWindow) {
    Keyboard();
    AddKeys();
    Tap(KeyCode::M);
    engine::Time::SetTimeScale(1.0f);
    Wheel(1);
    EXPECT_FLOAT_EQ(mapCamera->orthographicSize(), game::PCKeysController::MapSizeMax);
    Wheel(1);
    EXPECT_FLOAT_EQ(mapCamera->orthographicSize(), game::PCKeysController::MapSizeMax);
    Wheel(-1);
    EXPECT_FLOAT_EQ(mapCamera->orthographicSize(), game::PCKeysController::MapSizeMin);
    // Paused (as the map keeps the game) a notch moves it by a frame's worth of the rate.
    engine::Time::SetTimeScale(game::Pauser::PAUSE_TIME_SCALE);
    Wheel(1);
    EXPECT_NEAR(mapCamera->orthographicSize(), -1000.0f + 0.02f * 0.0001f * 6250000.0f, 0.5f);
}

TEST_F(PCKeysControllerTest, ActionQueriesFollowTheFrameTheOpenScreensAndTheMode) {
    Keyboard();
    auto* keys = AddKeys();
    auto& input = engine::InputSystem::Of(runtime);
    input.Queue(engine::InputEvent::KeyDown(KeyCode::Mouse0));
    Step();
    EXPECT_TRUE(keys->Attack());
    EXPECT_TRUE(keys->Attacking());
    Step();
    EXPECT_FALSE(keys->Attack()) << "only in the frame of the click";
    EXPECT_TRUE(keys->Attacking());

    Press(KeyCode::W);
    Step();
    EXPECT_FLOAT_EQ(keys->Vertical(), 1.0f);
    keys->ShowPause();
    EXPECT_FALSE(keys->Attacking()) << "a screen is open";
    EXPECT_FLOAT_EQ(keys->Vertical(), 1.0f) << "walking is not held back by screens";
    keys->HidePause();

    // On foot the vehicle weapons answer nothing, whichever the button.
    input.Queue(engine::InputEvent::KeyDown(KeyCode::Mouse1));
    Step();
    EXPECT_FALSE(
        game::PCKeysController::GetVehicleFireButton(game::VehicleType::Helicopter, "RocketsButton"));
    EXPECT_FALSE(game::PCKeysController::GetVehicleFireButton(game::VehicleType::Car, "RocketsButton"));

    // Without control nothing moves.
    model()->GameObject()->GetComponent<game::PlayerController>()->controlled = false;
    EXPECT_FLOAT_EQ(keys->Vertical(), 0.0f);
    EXPECT_FALSE(keys->Attacking());
}

// A quest, ATM or hacking dialog keeps the game paused under it: the keys neither pause over it nor
// resume the world behind it.
TEST_F(PCKeysControllerTest, EscapeAndTheMapKeyLeaveAModalDialogAlone) {
    Keyboard();
    AddKeys();
    pauser->PauseWithDialog(game::PanelType::QuestOffer);
    for (KeyCode key : {KeyCode::Escape, KeyCode::M, KeyCode::Escape}) {
        Tap(key);
        EXPECT_TRUE(pauser->IsGamePaused());
        EXPECT_FALSE(popup->activeSelf());
        EXPECT_TRUE(panels->CompareActivePanel(game::PanelType::QuestOffer));
    }
}

}  // namespace playertest
