// HudBuilder: makes the game scene's HUD under the canvas tagged "gui", laid out for 1280 x 720 and scaled
// with the screen: the shared HUD elements of the SharedGui (mini map that opens the big map, pause
// button, the gun line with the weapon switch and the scope, joystick, crosshair, mission text, quest line,
// the fly, laser, magic and shield buttons, the health, armor and energy bars, the hit indicator, the
// vehicle, grenade, interact, pedal and steering buttons), the on-foot panel with its own buttons (attack,
// jump, run, kick, rope, grenade, shop, garage), the flight panel, the big map, the vehicle,
// street-vehicle, helicopter and respawn panels, the pause popup with resume and back to the menu, the job
// manager and the HUD's bars and desktop controls. The touch buttons are named as the controls the game
// reads. Also the shop zone the on-foot panel asks about, and the map icons the mini map places in the world.
#pragma once

#include "engine/math/Vector3.h"
#include "game/core/panels/PanelType.h"

#include "tools/citygen/ShopsBuilder.h"

namespace engine {
class GameObject;
}
namespace game {
class MiniMap;
class SharedGui;
}  // namespace game

namespace citygen {

class HudBuilder {
public:
    // The reference resolution the HUD is laid out for.
    static constexpr float ReferenceWidth = 1280.0f;
    static constexpr float ReferenceHeight = 720.0f;

    // Fills the canvas; returns the on-foot panel.
    engine::GameObject* BuildHud(engine::GameObject* gui);
    // The pause popup under the canvas (hidden), with its resume and menu buttons.
    engine::GameObject* BuildPausePopup(engine::GameObject* gui);
    // The world objects the HUD reads, one root: the zones (standing at `shopCorner`) and the mini map's
    // icons. After BuildHud.
    engine::GameObject* MakeWorldParts();
    // The gun shop panel's parts, for the shop in the world.
    const GunShopHud& gunShopHud() const { return gunShop_; }
    const GunShopHud& skateShopHud() const { return skateShop_; }

    // The shop panels under a canvas (hidden), leaving to the panel given: the gun shop's (its parts in
    // `hud`) and the clothes shop's.
    static void MakeGunShopPanel(engine::GameObject* canvas, game::PanelType exitPanel, GunShopHud& hud);
    static void MakeSkateShopPanel(engine::GameObject* gui, GunShopHud& hud);
    static game::ClothesPanel* MakeClothesShopPanel(engine::GameObject* canvas, game::PanelType exitPanel);

private:
    void MakeSharedButtons(engine::GameObject* gui, game::SharedGui* shared);
    void MakeBars(engine::GameObject* gui, game::SharedGui* shared);
    void MakeHitIndicator(engine::GameObject* gui, game::SharedGui* shared);
    void MakeWeaponInfo(engine::GameObject* gui, game::SharedGui* shared);
    engine::GameObject* MakeGamePanel(engine::GameObject* gui);
    void MakeFlyingPanel(engine::GameObject* gui);
    void MakeMapPanel(engine::GameObject* gui);
    void MakeVehiclePanels(engine::GameObject* gui);
    void MakeCombatVehiclePanels(engine::GameObject* gui);
    static void MakeHangarPanel(engine::GameObject* gui);
    void MakeDesktopControls(engine::GameObject* gui);
    void MakeMoneyAndStars(engine::GameObject* gui);
    void MakeSwipeGroups(engine::GameObject* gui);
    void MakeTankHint(engine::GameObject* gui);

    game::MiniMap* miniMap_ = nullptr;
    GunShopHud gunShop_;
    GunShopHud skateShop_;
};

}  // namespace citygen
