/*
 * Forwards the next and previous buttons to a WeaponController and shows the name of the weapon it
 * then reports. Awake and OnDestroy hook and unhook the buttons; SetController supplies the
 * controller, and until that is done the button handlers return without effect.
 */
#include "game/ui/hud/WeaponSwitchControl.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/player/weapons/IWeapon.h"
#include "game/player/weapons/WeaponController.h"

namespace game {

void WeaponSwitchControl::Describe(engine::TypeBuilder<WeaponSwitchControl>& t) {
    engine::Field(t, "textWeapon", &WeaponSwitchControl::textWeapon);
    engine::Field(t, "buttonNext", &WeaponSwitchControl::buttonNext);
    engine::Field(t, "buttonPrev", &WeaponSwitchControl::buttonPrev);
}

void WeaponSwitchControl::Awake() {
    if (buttonNext)
        buttonNext->onClick.AddListener(this, &WeaponSwitchControl::NextWeapon);
    if (buttonPrev)
        buttonPrev->onClick.AddListener(this, &WeaponSwitchControl::PreviousWeapon);
}

void WeaponSwitchControl::OnDestroy() {
    // The listeners are bound to this object, so they are removed before it goes; the buttons may
    // outlive it.
    if (buttonNext)
        buttonNext->onClick.RemoveListeners(this);
    if (buttonPrev)
        buttonPrev->onClick.RemoveListeners(this);
}

void WeaponSwitchControl::SetController(WeaponController* weaponController) {
    controller = weaponController;
    // A null controller hides the control and leaves the old name in the text.
    gameObject()->SetActive(weaponController != nullptr);
    if (weaponController)
        RefreshName();
}

void WeaponSwitchControl::NextWeapon() {
    if (!controller)
        return;
    controller->SwitchWeapon();
    RefreshName();
}

void WeaponSwitchControl::PreviousWeapon() {
    if (!controller)
        return;
    controller->SwitchToPreviousWeapon();
    RefreshName();
}

void WeaponSwitchControl::RefreshName() {
    IWeapon* weapon = controller ? controller->GetCurrentWeapon() : nullptr;
    // Without a current weapon the last name stays.
    if (textWeapon && weapon)
        textWeapon->SetText(weapon->GetGunName());
}

}  // namespace game
