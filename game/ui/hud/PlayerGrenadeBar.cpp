/*
 * Copies the state of the player's grenade controller into the button every frame once FindPlayer
 * has found that controller. The switch input is handled before the save entry is read, so a
 * switch that takes effect at once shows in the same frame. The entry from GetGrenadeSave decides
 * the button's visibility and gives the count, while the controller's grenadeType selects the
 * icon.
 */
#include "game/ui/hud/PlayerGrenadeBar.h"

#include "engine/data/Field.h"
#include "engine/touch/TouchButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/input/InputUtils.h"
#include "game/core/saves/GunSaveEntity.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/core/settings/PrefabsContainer.h"
#include "game/player/weapons/GrenadeThrowController.h"
#include "game/player/weapons/GunPrefabsScriptableObject.h"
#include "game/player/weapons/WeaponInfo.h"
#include "game/player/weapons/WeaponInventory.h"

namespace game {

void PlayerGrenadeBar::Describe(engine::TypeBuilder<PlayerGrenadeBar>& t) {
    engine::Field(t, "label", &PlayerGrenadeBar::label);
    engine::Field(t, "button", &PlayerGrenadeBar::button);
    engine::Field(t, "throwGrenadeButton", &PlayerGrenadeBar::throwGrenadeButton);
    engine::Field(t, "image", &PlayerGrenadeBar::image);
    engine::Field(t, "throwGrenadeImage", &PlayerGrenadeBar::throwGrenadeImage);
}

// The player may be made after the HUD: looked up until found.
bool PlayerGrenadeBar::FindPlayer() {
    if (grenadeThrowController)
        return true;
    engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player, false);
    if (!player)
        return false;
    grenadeThrowController = player->GetComponent<GrenadeThrowController>();
    weaponInventory = player->GetComponent<WeaponInventory>();
    // The throw controller alone decides success. A player without an inventory still gets the
    // icon and count, and Update checks the inventory before switching.
    return grenadeThrowController.get() != nullptr;
}

// The grenade entries of the gun catalogue give the icons; a type without one keeps the previous icons.
void PlayerGrenadeBar::ShowIcon(GunType type) {
    auto* container = ServiceLocator::Get<PrefabsContainer>(false);
    // Without the container or its gun catalogue there is nothing to look up, so the icons stay as
    // they are.
    if (!container || !container->gunPrefabs)
        return;
    const auto& infos = container->gunPrefabs->GetSortedGrenadePrefabs();
    const auto it = infos.find(type);
    if (it == infos.end() || !it->second)
        return;
    engine::Sprite* icon = it->second->icon.get();
    // Each image and button is optional; those not set are skipped.
    for (engine::Image* i : {image.get(), throwGrenadeImage.get()})
        if (i)
            i->SetSprite(icon);
    for (engine::TouchButton* b : {button.get(), throwGrenadeButton.get()}) {
        if (!b)
            continue;
        // Normal and pressed share one icon, so the picture stays while the button is held.
        b->SetNormalSprite(icon);
        b->SetPressedSprite(icon);
    }
}

void PlayerGrenadeBar::Update() {
    if (!FindPlayer())
        return;
    if (InputUtils::SwitchGrenade.IsDown() && weaponInventory)
        weaponInventory->SwitchGrenade();
    GunSaveEntity* save = grenadeThrowController->GetGrenadeSave();
    // Comes before the return below, so that the button also hides when there is no entry.
    if (button)
        button->gameObject()->SetActive(save != nullptr);
    if (!save)
        return;
    if (grenadeThrowController->grenadeType != lastGrenadeType) {
        // The type is noted before the lookup, so a type without a catalogue entry is not searched
        // for again on every frame.
        lastGrenadeType = grenadeThrowController->grenadeType;
        ShowIcon(lastGrenadeType);
    }
    // lastAmmo starts at -1, so a first count of 0 is written too. Switching between two types
    // with 3 pieces each leaves the text alone, as it already reads 3.
    if (save->ammo != lastAmmo) {
        lastAmmo = save->ammo;
        if (label)
            label->SetText(std::to_string(lastAmmo));
    }
}

}  // namespace game
