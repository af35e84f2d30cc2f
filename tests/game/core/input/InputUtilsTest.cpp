/*
 * Checks that the input helpers read from the source that the control mode selects: the input
 * settings in keyboard mode, the on-screen controls otherwise. The fixture binds some keys in both
 * sources and some in one, so a single key press shows which source answered. A press is queued
 * and then a frame is stepped, because the queries report the state of the current frame. The mode
 * lives in the shared game settings, so each test that reads buttons selects one first.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/touch/TouchInput.h"
#include "game/core/input/InputUtils.h"
#include "game/core/settings/SettingsManager.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using game::InputUtils;

namespace coretest {

// Keys behind both readings: the input settings (keyboard mode) and the on-screen controls' key bindings
// (the touch modes), so one key press can be seen by either.
class InputUtilsTest : public GameTest {
protected:
    void UseMode(game::ControlMode mode) {
        game::GameSettings* settings = game::SettingsManager::GameSettings();
        // ASSERT_NE leaves only this function: it prevents the dereference below but does not end
        // the calling test.
        ASSERT_NE(settings, nullptr);
        settings->ControlMode = mode;
        // Here j, k and d are bound in both sources, m only in these settings and e only in the
        // touch bindings below. The high sensitivity lets the axis respond within the single frame
        // that Press steps.
        InputSystem::Of(runtime).SetSettings(*InputSettings::Parse(R"({"axes": [
            {"name": "Fire1", "positiveButton": "j"},
            {"name": "Fire2", "positiveButton": "k"},
            {"name": "Map", "positiveButton": "m"},
            {"name": "Horizontal", "positiveButton": "d", "sensitivity": 1000}
        ]})",
                                                                   "test input"));
        TouchInput::SetKeyBindings(*TouchKeyBindings::Parse(R"({
            "axes": {"HorizontalJoystick": {"positive": "d"}},
            "buttons": {"AttackButton": ["j"], "InteractButton": ["e"], "TankRockets": ["k"]}})",
                                                            "test bindings"));
    }
    void Press(KeyCode key) {
        // No matching key-up is queued, so a pressed key stays held for the rest of the test.
        InputSystem::Of(runtime).Queue(InputEvent::KeyDown(key));
        Step();
    }
};

TEST_F(InputUtilsTest, KeyboardModeReadsTheInputSettings) {
    UseMode(game::ControlMode::Keyboard);
    EXPECT_TRUE(InputUtils::HasCursorControl());
    Press(KeyCode::J);
    EXPECT_TRUE(InputUtils::Attack.IsDown());
    EXPECT_TRUE(InputUtils::Attack.IsPressed());
    EXPECT_TRUE(InputUtils::GetButton("Fire1"));
    // This press also advances one frame while J stays held, which is what separates IsDown from
    // IsPressed for Attack.
    Press(KeyCode::E);
    EXPECT_FALSE(InputUtils::Attack.IsDown());  // down lasts one frame
    EXPECT_TRUE(InputUtils::Attack.IsPressed());
    EXPECT_FALSE(InputUtils::Interact.IsPressed());  // on-screen only
    Press(KeyCode::M);
    EXPECT_TRUE(InputUtils::Map.IsDown());
    Press(KeyCode::D);
    EXPECT_GT(InputUtils::GetHorizontalJoystick(), 0.0f);
    EXPECT_GT(InputUtils::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputUtilsTest, KeyboardModeReadsNothingWhilePaused) {
    UseMode(game::ControlMode::Keyboard);
    Press(KeyCode::J);
    // The scale is not zero, yet it already counts as paused. J is still held, so the false
    // results below come from the pause and not from a release.
    Time::SetTimeScale(0.0001f);
    EXPECT_TRUE(InputUtils::GetIsGamePaused());
    EXPECT_FALSE(InputUtils::Attack.IsPressed());
    EXPECT_FALSE(InputUtils::GetButton("Fire1"));
    Press(KeyCode::D);
    EXPECT_GT(InputUtils::GetAxis("Horizontal"), 0.0f);  // axes are still read
}

TEST_F(InputUtilsTest, TouchModesReadTheOnScreenControlsAlsoWhilePaused) {
    UseMode(game::ControlMode::Touch);
    EXPECT_FALSE(InputUtils::HasCursorControl());
    Press(KeyCode::E);
    EXPECT_TRUE(InputUtils::Interact.IsDown());
    Press(KeyCode::J);
    // The same near-zero scale that silences the buttons in keyboard mode has no effect on the
    // on-screen ones.
    Time::SetTimeScale(0.0001f);
    EXPECT_TRUE(InputUtils::Attack.IsPressed());
    Press(KeyCode::M);
    EXPECT_FALSE(InputUtils::Map.IsDown());  // keyboard only
    Press(KeyCode::D);
    // D is bound to "Horizontal" in the input settings as well, but GetAxis does not read them in
    // a touch mode; the joystick call below sees the same key.
    EXPECT_EQ(InputUtils::GetAxis("Horizontal"), 0.0f);
    EXPECT_GT(InputUtils::GetHorizontalJoystick(), 0.0f);
}

TEST_F(InputUtilsTest, ModeWithoutANameReadsTheOnScreenControls) {
    UseMode(static_cast<game::ControlMode>(0));
    Press(KeyCode::E);
    // Interact answers through the touch bindings alone, so a true result proves which source was
    // used.
    EXPECT_TRUE(InputUtils::Interact.IsPressed());
}

TEST_F(InputUtilsTest, VehicleButtonsByControlName) {
    UseMode(game::ControlMode::Keyboard);
    Press(KeyCode::K);
    EXPECT_TRUE(InputUtils::GetVehicleButton(game::VehicleType::Tank, "TankRockets"));  // reads "Fire2"
    EXPECT_TRUE(InputUtils::GetVehicleButtonDown(game::VehicleType::Tank, "TankRockets"));
    // The control name counts only together with its vehicle type: the same held key gives nothing
    // for a car or a mech.
    EXPECT_FALSE(InputUtils::GetVehicleButton(game::VehicleType::Car, "TankRockets"));
    EXPECT_FALSE(InputUtils::GetVehicleButton(game::VehicleType::Mech, "TankRockets"));
    EXPECT_FALSE(InputUtils::GetVehicleButton(game::VehicleType::Tank, "TankMinigun"));
}

TEST_F(InputUtilsTest, CursorLock) {
    InputUtils::LockCursor();
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
    // Locking also hides the cursor, and unlocking shows it again, so callers need not set the
    // visibility themselves.
    EXPECT_FALSE(Cursor::visible());
    InputUtils::UnlockCuros();
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    EXPECT_TRUE(Cursor::visible());
}

}  // namespace coretest
