#include "game/ui/buttons/SwitchWeaponButton.h"

#include "game/core/services/ServiceLocator.h"
#include "game/player/weapons/WeaponInventory.h"

namespace game {

void SwitchWeaponButton::Describe(engine::TypeBuilder<SwitchWeaponButton>& t) {
    t.Method("OnClick", &SwitchWeaponButton::OnClick);
}

void SwitchWeaponButton::OnClick() {
    // The player is made after the HUD; the inventory is looked up at the first click.
    if (!weaponInvetory)
        weaponInvetory = ServiceLocator::Get<WeaponInventory>();
    if (weaponInvetory)
        weaponInvetory->SwitchGun();
}

}  // namespace game
