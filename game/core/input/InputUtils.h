// InputUtils: the logical buttons and axes that gameplay code reads instead of keys and touches. The
// control mode comes from the game settings asset, read once (again only when that asset has gone, as
// with a new runtime): keyboard mode reads the engine's input settings, the other modes (and a mode
// without a name) read the on-screen controls.
#pragma once

#include <string>

#include "game/core/input/ControlMode.h"
#include "game/core/input/InputButton.h"
#include "game/vehicles/hub/VehicleType.h"

namespace game {

struct InputUtils {
    InputUtils() = delete;

    static game::ControlMode ControlMode();
    // The time scale is below 0.01 (pause sets 0.0001).
    static bool GetIsGamePaused();
    static bool HasCursorControl() { return ControlMode() == game::ControlMode::Keyboard; }
    static bool GetIsInputSupportedMode() { return ControlMode() == game::ControlMode::Keyboard; }

    // Keyboard mode only, and not while paused: the input settings' button.
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    // Keyboard mode only (also while paused): the input settings' axis; 0 otherwise.
    static float GetAxis(const std::string& axisName);
    static float GetHorizontalLookAxis();
    static float GetVerticalLookAxis();
    static float GetHorizontalJoystick();
    static float GetVerticalJoystick();
    // A vehicle weapon button chosen by its on-screen control name: the tank's, helicopter's and mech's
    // two weapon buttons; false for any other vehicle or name.
    static bool GetVehicleButton(VehicleType vehicle, const std::string& buttonName);
    static bool GetVehicleButtonDown(VehicleType vehicle, const std::string& buttonName);

    static void LockCursor();
    static void UnlockCuros();

    // The logical buttons: (on-screen control, input settings' name); an empty name means none.
    inline static InputButton Attack{"AttackButton", "Fire1"};
    inline static InputButton TankMinigun{"TankMinigun", "Fire1"};
    inline static InputButton TankRockets{"TankRockets", "Fire2"};
    inline static InputButton HeliMinigun{"MiniGunButton", "Fire1"};
    inline static InputButton HeliRockets{"RocketsButton", "Fire2"};
    inline static InputButton MechPrimaryAttack{"MechPrimaryAttack", "Fire1"};
    inline static InputButton MechSecondaryAttack{"MechSecondaryAttack", "Fire2"};
    inline static InputButton Eyes{"oci", "Fire2"};
    inline static InputButton WaterShoot{"WaterShootButton", "Fire1"};
    inline static InputButton FlyDown{"FlyDownButton", "FlyDown"};
    inline static InputButton FlyUp{"FlyUpButton", "FlyUp"};
    inline static InputButton Kick{"kick", "Kick"};
    inline static InputButton RunFast{"RunFastButton", "RunFast"};
    inline static InputButton Vehicle{"VehicleButton", "Vehicle"};
    inline static InputButton LiftContainer{"LiftContainerButton", "LiftContainer"};
    inline static InputButton DumpStart{"DumpStartButton", "DumpStart"};
    inline static InputButton DumpEnd{"DumpEndButton", "DumpEnd"};
    inline static InputButton PitchforkUp{"PitchforkUp", "PitchforkUp"};
    inline static InputButton PitchforkDown{"PitchforkDown", "PitchforkDown"};
    inline static InputButton Map{"", "Map"};
    inline static InputButton Pause{"", "Pause"};
    inline static InputButton GarageDoors{"GarageDoorsButton", "GarageDoors"};
    inline static InputButton StartShopping{"StartShoppingButton", "StartShoping"};
    inline static InputButton Jump{"JumpButton", "Jump"};
    inline static InputButton VehicleJump{"VehicleJumpButton", "Jump"};
    inline static InputButton Fly{"FlyButton", "Fly"};
    inline static InputButton Grenade{"GrenadeButton", "Grenade"};
    inline static InputButton Magic{"btnMagicAttack", "MagicAttack"};
    inline static InputButton Rope{"RopeButton", "Rope"};
    inline static InputButton SwitchCamera{"", "SwitchCamera"};
    inline static InputButton SwitchWeapon{"", "SwitchWeapon"};
    inline static InputButton SwitchGrenade{"SwitchGrenadeButton", "SwitchGrenade"};
    inline static InputButton MagicShield{"btnMagicShield", "MagicShield"};
    inline static InputButton MechFly{"MechTechnologyButton", ""};
    inline static InputButton MechFlyUp{"MechFlyUpButton", ""};
    inline static InputButton MechFlyDown{"MechFlyDownButton", ""};
    inline static InputButton Interact{"InteractButton", ""};
    inline static InputButton ScopeAim{"AimButton", ""};
    inline static InputButton AirplaneReset{"AirplaneResetButton", ""};
    inline static InputButton DogAttack{"DogAttackButton", ""};

private:
    static const InputButton* VehicleButton(VehicleType vehicle, const std::string& buttonName);
};

}  // namespace game
