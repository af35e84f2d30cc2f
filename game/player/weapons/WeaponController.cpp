/*
 * Selects and fires one weapon out of a list through the public index CurrentWeapon. Awake fills
 * the list, Start hands the settings to the launchers, and Update passes the index on as each
 * launcher's OnActive flag, so code that writes the index directly takes effect at the next
 * Update.
 */
#include "game/player/weapons/WeaponController.h"

#include <typeinfo>

#include "engine/data/Field.h"
#include "game/player/weapons/IWeapon.h"
#include "game/player/weapons/WeaponLauncher.h"

namespace game {

namespace {

// Null is tested first because typeid on a dereferenced null pointer throws. Classes derived from
// WeaponLauncher also give null.
WeaponLauncher* ExactLauncher(IWeapon* weapon) {
    return weapon && typeid(*weapon) == typeid(WeaponLauncher) ? static_cast<WeaponLauncher*>(weapon)
                                                               : nullptr;
}

}  // namespace

void WeaponController::Describe(engine::TypeBuilder<WeaponController>& t) {
    engine::Field(t, "TargetTag", &WeaponController::TargetTag);
    engine::Field(t, "CurrentWeapon", &WeaponController::CurrentWeapon);
    engine::Field(t, "ShowCrosshair", &WeaponController::ShowCrosshair);
    engine::Field(t, "HandleWeaponActivation", &WeaponController::HandleWeaponActivation);
}

void WeaponController::Awake() {
    std::vector<IWeapon*> found = GetComponentsInChildren<IWeapon>(true);
    // With no weapon among the children, the list keeps what it held.
    if (!found.empty())
        WeaponLists.assign(found.begin(), found.end());
    for (const auto& weapon : WeaponLists)
        if (WeaponLauncher* launcher = ExactLauncher(weapon.get()))
            launcher->TargetTag = TargetTag;
}

void WeaponController::Start() {
    for (const auto& weapon : WeaponLists)
        if (WeaponLauncher* launcher = ExactLauncher(weapon.get())) {
            // Passed on again so that tags changed since Awake still reach the launchers.
            launcher->TargetTag = TargetTag;
            launcher->ShowCrosshair = ShowCrosshair;
        }
    Activation();
}

void WeaponController::Activation() {
    if (!HandleWeaponActivation)
        return;
    // An index outside the list hides every weapon.
    for (size_t i = 0; i < WeaponLists.size(); ++i)
        if (WeaponLists[i])
            WeaponLists[i]->GetGameObject()->SetActive(static_cast<int>(i) == CurrentWeapon);
}

void WeaponController::Update() {
    for (const auto& weapon : WeaponLists)
        if (WeaponLauncher* launcher = ExactLauncher(weapon.get()))
            launcher->OnActive = false;
    if (ValidIndex(CurrentWeapon))
        if (WeaponLauncher* launcher = ExactLauncher(WeaponLists[static_cast<size_t>(CurrentWeapon)].get()))
            launcher->OnActive = true;
}

IWeapon* WeaponController::GetCurrentWeapon() const {
    return ValidIndex(CurrentWeapon) ? WeaponLists[static_cast<size_t>(CurrentWeapon)].get() : nullptr;
}

// Wraps at the end: with three weapons, 2 becomes 0.
void WeaponController::SwitchWeapon() {
    ++CurrentWeapon;
    if (CurrentWeapon >= static_cast<int>(WeaponLists.size()))
        CurrentWeapon = 0;
    Activation();
}

// Wraps at the start: with three weapons, 0 becomes 2. An empty list gives -1, which ValidIndex
// rejects.
void WeaponController::SwitchToPreviousWeapon() {
    --CurrentWeapon;
    if (CurrentWeapon < 0)
        CurrentWeapon = static_cast<int>(WeaponLists.size()) - 1;
    Activation();
}

// The index is stored even when it is out of range; nothing fires then, and GetCurrentWeapon
// returns null until a valid index is set.
void WeaponController::LaunchWeapon(int index) {
    CurrentWeapon = index;
    if (ValidIndex(index) && WeaponLists[static_cast<size_t>(index)])
        WeaponLists[static_cast<size_t>(index)]->Shoot();
}

void WeaponController::LaunchWeapon() {
    if (IWeapon* weapon = GetCurrentWeapon())
        weapon->Shoot();
}

}  // namespace game
