// PlayerGrenadeBar: the grenade button with the selected throwable's icon and count. The switch button
// selects the next throwable that has pieces; with none selected the button hides. The icons and the count
// are rewritten only when the type or the count changes (tracked apart).
#pragma once

#include "engine/core/Behaviour.h"
#include "game/player/weapons/GunType.h"

namespace engine {
class Image;
class Text;
class TouchButton;
}  // namespace engine

namespace game {

class GrenadeThrowController;
class WeaponInventory;

class PlayerGrenadeBar : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> label;
    engine::Ref<engine::TouchButton> button;
    engine::Ref<engine::TouchButton> throwGrenadeButton;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> throwGrenadeImage;

    void Update() override;

    static void Describe(engine::TypeBuilder<PlayerGrenadeBar>& t);

private:
    bool FindPlayer();
    void ShowIcon(GunType type);

    // Runtime state
    engine::Ref<GrenadeThrowController> grenadeThrowController;
    engine::Ref<WeaponInventory> weaponInventory;
    GunType lastGrenadeType = GunType::Unknown;
    int lastAmmo = -1;
};

}  // namespace game
