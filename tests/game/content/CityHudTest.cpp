// The generated game scene's camera and HUD as the player meets them: the orbit camera on and following
// the player made by the scene, the on-foot panel alone from the first frame, the shared elements and
// buttons the game reads by name, the panels of the flight, the map and the pause, and a HUD that keeps
// its share of a small screen.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/data/ContentRoot.h"
#include "engine/input/InputSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/touch/TouchButton.h"
#include "engine/touch/TouchInput.h"
#include "engine/touch/TouchPad.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UI.h"
#include "game/GameTypes.h"
#include "game/core/health/EnergyScript.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/panels/SharedGui.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/core/settings/SettingsManager.h"
#include "game/player/cameras/CameraManager.h"
#include "game/player/cameras/PivraCamera.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/powers/LaserEyesController.h"
#include "game/player/weapons/AimingController.h"
#include "game/player/weapons/ShotController.h"
#include "game/player/weapons/WeaponInventory.h"
#include "game/ui/buttons/ResumeButton.h"
#include "game/ui/map/ExitMapButton.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace game;

namespace {

class CityHudTest : public test_support::EngineTest {
protected:
    static void SetUpTestSuite() { game::RegisterTypes(); }
    explicit CityHudTest(ControlMode mode = ControlMode::Touch) {
        Screen::SetResolution(1280, 720);
        // The control mode is read when the scene starts; the keys are the project's.
        if (GameSettings* settings = SettingsManager::GameSettings())
            settings->ControlMode = mode;
        const auto input = ContentRoot() / "Input";
        InputSystem::Of(runtime).SetSettings(*InputSettings::Load((input / "InputSettings.json").string()));
        TouchInput::SetKeyBindings(*TouchKeyBindings::Load((input / "TouchKeys.json").string()));
        PlayerPrefs::SetStore(&store);
        ServiceLocator::Reset();
        SceneManager::LoadScene("SmallCity (Simple)");
        Step(0.02f);  // loaded at the end of the first frame
    }
    ~CityHudTest() override {
        ServiceLocator::Reset();
        PlayerPrefs::SetStore(nullptr);
    }
    static GameObject* Gui() { return GameObject::FindWithTag(Tags::GUI); }
    static bool Shown(const char* path) {
        Transform* t = Gui()->transform()->Find(path);
        return t && t->gameObject()->activeInHierarchy();
    }
    PreferenceStore store;
};

TEST_F(CityHudTest, TheOrbitCameraFollowsThePlayerTheSceneMade) {
    Step(0.02f);
    GameObject* player = GameObject::FindWithTag(Tags::Player);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(ServiceLocator::GetPlayerModel()->GameObject(), player);
    auto* manager = Camera::main()->GetComponent<CameraManager>();
    ASSERT_NE(manager, nullptr);
    for (const auto& camera : manager->cameras)
        EXPECT_EQ(camera->enabled(), camera.get() == manager->pivraCamera.get())
            << camera->GetTypeInfo().fullName;
    // A few metres behind and above the player, and still so after he was moved 30 m away.
    for (const Vector3 offset : {Vector3::zero, Vector3(0, 0, 30)}) {
        player->transform()->SetPosition(player->transform()->position() + offset);
        Step(0.02f, 100);
        const Vector3 d = player->transform()->position() - Camera::main()->transform()->position();
        EXPECT_GT(Vector3(d.x, 0, d.z).magnitude(), 3.0f);
        EXPECT_LT(d.magnitude(), 7.0f);
        EXPECT_LT(d.y, 0.0f);
    }
    EXPECT_EQ(log.Count(LogType::Error), 0) << (log.Entries().empty() ? "" : log.Entries().front().message);
}

TEST_F(CityHudTest, TheFirstFrameShowsTheOnFootHudAndNothingOfTheVehicles) {
    for (const char* panel : {"VehiclePanel", "BicyclePanel", "HelicopterPanel", "RespawnPanel",
                              "FlyingPanel", "MapPanel", "PausePanel"})
        EXPECT_FALSE(Shown(panel)) << panel;
    for (const char* shared : {"VehicleForwardButton", "VehicleBackButton", "SteerLeftButton",
                               "SteerRightButton", "VehicleButton", "InteractButton"})
        EXPECT_FALSE(Shown(shared)) << shared;
    for (const char* shown :
         {"GamePanel", "MiniMap", "PauseButton", "LeftJoystick", "CrossHair", "HealthInfo", "ArmorInfo",
          "EnergyInfo", "WeaponInfo", "FlyButton", "oci", "btnMagicAttack", "btnMagicShield",
          "GamePanel/RopeButton", "GamePanel/JumpButton"})
        EXPECT_TRUE(Shown(shown)) << shown;
    Step(0.02f);
    EXPECT_TRUE(Gui()->GetComponent<PanelsManager>()->CompareActivePanel(PanelType::Game));
}

TEST_F(CityHudTest, TheFlightMapAndPausePanelsAreThereToBeShown) {
    Step(0.02f);
    auto* panels = Gui()->GetComponent<PanelsManager>();
    for (PanelType type : {PanelType::Flying, PanelType::Map, PanelType::Vehicle, PanelType::Respawn})
        EXPECT_TRUE(panels->HasPanel(type));
    // Flying shows the flight's buttons and keeps the bars; back on foot shows the on-foot HUD again.
    panels->ShowPanel(PanelType::Flying);
    for (const char* shown :
         {"FlyingPanel/FlyUpButton", "FlyingPanel/FlyDownButton", "FlyButton", "HealthInfo", "LeftJoystick"})
        EXPECT_TRUE(Shown(shown)) << shown;
    EXPECT_FALSE(Shown("GamePanel"));
    panels->ShowPanel(PanelType::Game);
    for (const char* shown : {"GamePanel", "FlyButton", "HealthInfo", "MiniMap", "PauseButton"})
        EXPECT_TRUE(Shown(shown)) << shown;
    // The pause popup offers the way back in and the way to the menu.
    EXPECT_NE(Gui()->transform()->Find("PausePanel/Resume"), nullptr);
    EXPECT_NE(Gui()->transform()->Find("PausePanel/Menu"), nullptr);
    // The buttons without on-screen controls of their own answer to their presses.
    for (const char* button : {"PauseButton", "MiniMap/MapButton", "WeaponInfo/SwitchWeaponButton"}) {
        auto* touch = Gui()->transform()->Find(button)->GetComponent<TouchButton>();
        ASSERT_NE(touch, nullptr) << button;
        EXPECT_EQ(touch->onPressed.persistentCalls.size(), 1u) << button;
    }
}

// A finger on the attack button hides its group (attack and kick) and lets the camera pad take the same
// finger sliding onto it; letting go brings the group back and ends the swipe. The other groups stay.
TEST_F(CityHudTest, HoldingAnActionButtonHidesItsGroupForTheCameraPad) {
    Step(0.02f);
    const auto control = [](const char* path) {
        return Gui()->transform()->Find(path)->GetComponent<TouchControl>();
    };
    TouchControl* attack = control("GamePanel/AttackButton");
    auto* pad = dynamic_cast<TouchPad*>(control("CameraPad"));
    ASSERT_TRUE(attack && pad);
    const Vector2 at = attack->GetComponent<RectTransform>()->worldRect().center();
    InputSystem& input = InputSystem::Of(runtime);
    input.Queue(InputEvent::FingerDown(0, at));
    Step(0.02f, 2);
    EXPECT_TRUE(TouchInput::GetButton("AttackButton"));
    EXPECT_FALSE(attack->visible());
    EXPECT_FALSE(control("GamePanel/kick")->visible());
    EXPECT_TRUE(control("GamePanel/JumpButton")->visible());
    EXPECT_TRUE(pad->swipeIn());
    input.Queue(InputEvent::FingerUp(0, at));
    Step(0.02f, 2);
    EXPECT_TRUE(attack->visible());
    EXPECT_TRUE(control("GamePanel/kick")->visible());
    EXPECT_FALSE(pad->swipeIn());
}

// With a gun out the scope button looks through the orbit camera: the gun's first-person model, a narrower
// view and no crosshair; a second press gives the view back.
TEST_F(CityHudTest, TheScopeAimsThroughTheOrbitCamera) {
    TouchInput::SetKeyBindings(
        *TouchKeyBindings::Parse(R"({"buttons": {"AimButton": ["k"]}})", "scope keys"));
    Step(0.02f);
    GameObject* player = GameObject::FindWithTag(Tags::Player);
    ASSERT_NE(player, nullptr);
    FindObjectOfType<SaveEntities>()->PlayerSave()->GetGunSave(GunType::Pistol)->buyed = true;
    player->GetComponent<WeaponInventory>()->SwitchGun();
    Step(0.02f, 50);
    Camera* camera = Camera::main();
    const float wide = camera->fieldOfView();
    const auto press = [&] {
        InputSystem::Of(runtime).Queue(InputEvent::KeyDown(KeyCode::K));
        Step(0.02f);
        InputSystem::Of(runtime).Queue(InputEvent::KeyUp(KeyCode::K));
        Step(0.02f, 10);
    };
    press();
    EXPECT_TRUE(player->GetComponent<AimingController>()->IsAiming());
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.0f);
    EXPECT_TRUE(camera->transform()->Find("FpsWeapons/Fps Pistol")->gameObject()->activeSelf());
    EXPECT_FALSE(Shown("CrossHair"));
    press();
    EXPECT_FALSE(player->GetComponent<AimingController>()->IsAiming());
    EXPECT_FLOAT_EQ(camera->fieldOfView(), wide);
    EXPECT_TRUE(Shown("CrossHair"));
}

// The Hero's eyes fire where the crosshair points: he turns to it, the beam shows, and energy is spent.
TEST_F(CityHudTest, TheLaserEyesFireTowardTheCrosshair) {
    Step(0.02f);
    GameObject* player = GameObject::FindWithTag(Tags::Player);
    ASSERT_NE(player, nullptr);
    auto* eyes = player->GetComponent<LaserEyesController>();
    ASSERT_NE(eyes, nullptr);
    // The view turned east, toward the building beside the start.
    Transform* rig = Camera::main()->transform()->parent();
    rig->SetRotation(Quaternion::Euler(5, 90, 0));
    Step(0.02f, 10);
    auto* energy = player->GetComponent<EnergyScript>();
    const float before = energy->GetCurrentEnergy();
    InputSystem::Of(runtime).Queue(InputEvent::KeyDown(KeyCode::LeftAlt));
    Step(0.02f, 25);
    EXPECT_TRUE(eyes->Running());
    EXPECT_TRUE(eyes->laser->activeSelf());
    EXPECT_GT(Vector3::Dot(player->transform()->forward(), Vector3::right), 0.95f);
    EXPECT_LT(energy->GetCurrentEnergy(), before);
    InputSystem::Of(runtime).Queue(InputEvent::KeyUp(KeyCode::LeftAlt));
    Step(0.02f, 2);
    EXPECT_FALSE(eyes->laser->activeSelf());
}

// On a 640 x 360 screen the HUD is drawn at half its size: the same elements fit the screen and leave the
// middle of the view free.
TEST_F(CityHudTest, TheHudScalesWithTheScreen) {
    Step(0.02f);
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{640, 360}}) {
        Screen::SetResolution(width, height);
        Canvas::ForceUpdateCanvases();
        const Rect screen(0, 0, static_cast<float>(width), static_cast<float>(height));
        const Rect middle(width * 0.3f, height * 0.3f, width * 0.4f, height * 0.4f);
        float covered = 0.0f;
        for (Image* image : Gui()->GetComponentsInChildren<Image>()) {
            if (!image->isActiveAndEnabled() || image->gameObject()->name() == "CrossHair")
                continue;
            const Rect r = image->GetComponent<RectTransform>()->worldRect();
            EXPECT_GE(r.xMin(), screen.xMin() - 0.5f) << image->gameObject()->name();
            EXPECT_LE(r.xMax(), screen.xMax() + 0.5f) << image->gameObject()->name();
            EXPECT_GE(r.yMin(), screen.yMin() - 0.5f) << image->gameObject()->name();
            EXPECT_LE(r.yMax(), screen.yMax() + 0.5f) << image->gameObject()->name();
            EXPECT_FALSE(r.Overlaps(middle))
                << image->gameObject()->name() << " covers the middle of the view";
            covered += r.width * r.height;
        }
        EXPECT_LT(covered / (screen.width * screen.height), 0.4f) << width << " x " << height;
    }
}

// The keys of the map, the pause and the weapon switch, in both control modes: in touch mode the HUD's
// buttons answer to them, in keyboard mode the logical buttons of the input settings are read (and the
// touch-only buttons are not shown).
class CityHudKeysTest : public CityHudTest, public ::testing::WithParamInterface<ControlMode> {
protected:
    CityHudKeysTest() : CityHudTest(GetParam()) {}
    void Key(KeyCode key) {
        InputSystem::Of(runtime).Queue(InputEvent::KeyDown(key));
        Step(0.02f);
        InputSystem::Of(runtime).Queue(InputEvent::KeyUp(key));
        Step(0.02f);
    }
};

TEST_P(CityHudKeysTest, TheKeysOpenTheMapPauseAndSwitchTheWeapon) {
    Step(0.02f, 2);
    auto* panels = Gui()->GetComponent<PanelsManager>();
    EXPECT_EQ(Shown("PauseButton"), GetParam() != ControlMode::Keyboard);
    EXPECT_EQ(Shown("WeaponInfo/SwitchWeaponButton"), GetParam() != ControlMode::Keyboard);

    Key(KeyCode::M);
    EXPECT_TRUE(panels->CompareActivePanel(PanelType::Map));
    PointerEventData pointer;
    FindObjectOfType<ExitMapButton>()->OnPointerDown(pointer);
    EXPECT_TRUE(panels->CompareActivePanel(PanelType::Game));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

    Key(KeyCode::P);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0001f);
    EXPECT_TRUE(Shown("PausePanel"));
    FindObjectOfType<ResumeButton>(true)->OnClick();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

    // With a gun bought the switch key takes it out.
    GameObject* player = GameObject::FindWithTag(Tags::Player);
    FindObjectOfType<SaveEntities>()->PlayerSave()->GetGunSave(GunType::Pistol)->buyed = true;
    Key(KeyCode::X);
    EXPECT_EQ(player->GetComponent<ShotController>()->gunType, GunType::Pistol);
    EXPECT_EQ(log.Count(LogType::Error), 0) << (log.Entries().empty() ? "" : log.Entries().front().message);
}

INSTANTIATE_TEST_SUITE_P(BothModes, CityHudKeysTest,
                         ::testing::Values(ControlMode::Touch, ControlMode::Keyboard), [](const auto& info) {
                             return std::string(info.param == ControlMode::Keyboard ? "Keyboard" : "Touch");
                         });

}  // namespace
