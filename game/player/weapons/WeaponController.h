// WeaponController: the weapon list of a vehicle's gun mount and of the AI war machines: a current index,
// switching, and firing by index. Only the current launcher is active.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class IWeapon;

class WeaponController : public engine::MonoBehaviour {
public:
    std::vector<std::string> TargetTag{"Enemy"};
    // Every weapon among the object's children, in hierarchy order (filled at creation).
    std::vector<engine::Ref<IWeapon>> WeaponLists;
    int CurrentWeapon = 0;
    bool ShowCrosshair = false;
    // Shows only the current weapon.
    bool HandleWeaponActivation = false;

    IWeapon* GetCurrentWeapon() const;
    void SwitchWeapon();
    void SwitchToPreviousWeapon();
    void LaunchWeapon();
    void LaunchWeapon(int index);

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<WeaponController>& t);

private:
    void Activation();
    bool ValidIndex(int index) const { return index >= 0 && static_cast<size_t>(index) < WeaponLists.size(); }
};

}  // namespace game
