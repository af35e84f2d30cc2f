// SwitchWeaponButton: the HUD's weapon switch: the next bought gun, or the fists after the last.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class WeaponInventory;

class SwitchWeaponButton : public engine::MonoBehaviour {
public:
    void OnClick();

    static void Describe(engine::TypeBuilder<SwitchWeaponButton>& t);

private:
    // Runtime state
    engine::Ref<WeaponInventory> weaponInvetory;
};

}  // namespace game
