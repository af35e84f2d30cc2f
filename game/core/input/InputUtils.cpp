/*
 * Answers button and axis queries from the keyboard and mouse settings or the on-screen controls,
 * depending on a cached control mode. ControlMode fills that cache on first use, and the other
 * queries branch on it. Vehicle weapon queries first pick a logical button by its control name,
 * then let that button read the right source.
 */
#include "game/core/input/InputUtils.h"

#include "engine/core/RunStatic.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/touch/TouchInput.h"
#include "game/core/settings/SettingsManager.h"

namespace game {

namespace {

// The mode and the settings asset it was read from; read again only when that asset has gone.
struct ModeSource {
    bool read = false;
    // Tells an asset that has gone from one that was not there at the first read, since the
    // reference is empty in both cases.
    bool fromAsset = false;
    engine::Ref<GameSettings> asset;
    game::ControlMode mode = static_cast<game::ControlMode>(0);
};

ModeSource& Source() {
    static engine::RunStatic<ModeSource> source;
    return source.get();
}

bool Keyboard() {
    return InputUtils::ControlMode() == ControlMode::Keyboard;
}

}  // namespace

game::ControlMode InputUtils::ControlMode() {
    ModeSource& s = Source();
    // While the asset lives, a later change to its ControlMode field is not seen. If no settings
    // were found, mode 0 is kept without another lookup, and it behaves like the on-screen modes.
    if (!s.read || (s.fromAsset && !s.asset)) {
        GameSettings* settings = SettingsManager::GameSettings();
        s.read = true;
        s.fromAsset = settings != nullptr;
        s.asset = settings;
        s.mode = settings ? settings->ControlMode : static_cast<game::ControlMode>(0);
    }
    return s.mode;
}

// The comparison is strict: a scale of 0.0001 counts as paused, while 0 < 0.01 also does and a
// slow motion of 0.1 does not.
bool InputUtils::GetIsGamePaused() {
    return engine::Time::timeScale() < 0.01f;
}

// Outside keyboard mode this is false even for a name that an on-screen control uses. An
// InputButton covers both sources.
bool InputUtils::GetButton(const std::string& name) {
    return Keyboard() && !GetIsGamePaused() && engine::Input::GetButton(name);
}

bool InputUtils::GetButtonDown(const std::string& name) {
    return Keyboard() && !GetIsGamePaused() && engine::Input::GetButtonDown(name);
}

float InputUtils::GetAxis(const std::string& axisName) {
    return Keyboard() ? engine::Input::GetAxis(axisName) : 0.0f;
}

// The on-screen axis "Horizontal" is the look axis here, while the keyboard axis of the same name
// serves GetHorizontalJoystick. The vertical pair is split the same way, so the names can't be
// swapped between sources.
float InputUtils::GetHorizontalLookAxis() {
    return Keyboard() ? engine::Input::GetAxis("Mouse X") : engine::TouchInput::GetAxis("Horizontal");
}

float InputUtils::GetVerticalLookAxis() {
    return Keyboard() ? engine::Input::GetAxis("Mouse Y") : engine::TouchInput::GetAxis("Vertical");
}

float InputUtils::GetHorizontalJoystick() {
    return Keyboard() ? engine::Input::GetAxis("Horizontal")
                      : engine::TouchInput::GetAxis("HorizontalJoystick");
}

float InputUtils::GetVerticalJoystick() {
    return Keyboard() ? engine::Input::GetAxis("Vertical") : engine::TouchInput::GetAxis("VerticalJoystick");
}

// The control name selects the button in every mode: Tank with "TankRockets" gives TankRockets,
// which reads "Fire2" in keyboard mode. A name of another vehicle gives null, as with Tank and
// "RocketsButton". The names are compared as they are now, so SetButtonName also changes what
// matches here.
const InputButton* InputUtils::VehicleButton(VehicleType vehicle, const std::string& buttonName) {
    const InputButton* first = nullptr;
    const InputButton* second = nullptr;
    switch (vehicle) {
        case VehicleType::Tank:
            first = &TankMinigun, second = &TankRockets;
            break;
        case VehicleType::Helicopter:
            first = &HeliMinigun, second = &HeliRockets;
            break;
        case VehicleType::Mech:
            first = &MechPrimaryAttack, second = &MechSecondaryAttack;
            break;
        default:
            return nullptr;
    }
    if (first->ButtonName() == buttonName)
        return first;
    if (second->ButtonName() == buttonName)
        return second;
    return nullptr;
}

bool InputUtils::GetVehicleButton(VehicleType vehicle, const std::string& buttonName) {
    const InputButton* button = VehicleButton(vehicle, buttonName);
    return button && button->IsPressed();
}

bool InputUtils::GetVehicleButtonDown(VehicleType vehicle, const std::string& buttonName) {
    const InputButton* button = VehicleButton(vehicle, buttonName);
    return button && button->IsDown();
}

void InputUtils::LockCursor() {
    engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
    engine::Cursor::SetVisible(false);
}

void InputUtils::UnlockCuros() {
    engine::Cursor::SetLockState(engine::CursorLockMode::None);
    engine::Cursor::SetVisible(true);
}

}  // namespace game
