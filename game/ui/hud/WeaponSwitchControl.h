// WeaponSwitchControl: a combat vehicle panel's switch for one weapon group: the name of its current weapon
// and the buttons to the next and the previous one. Without a controller it hides itself.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class WeaponController;

class WeaponSwitchControl : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> textWeapon;
    engine::Ref<engine::Button> buttonNext;
    engine::Ref<engine::Button> buttonPrev;

    void Awake() override;
    void OnDestroy() override;

    WeaponController* Controller() const { return controller.get(); }
    void SetController(WeaponController* weaponController);
    void NextWeapon();
    void PreviousWeapon();

    static void Describe(engine::TypeBuilder<WeaponSwitchControl>& t);

private:
    void RefreshName();

    // Runtime state
    engine::Ref<WeaponController> controller;
};

}  // namespace game
