// HudBuilder: makes the game scene's HUD under the canvas tagged "gui": the shared HUD elements of the
// SharedGui (mini map, mission text, quest line, joystick, crosshair, the vehicle, grenade, interact,
// pedal and steering buttons), the on-foot panel with its own buttons, the vehicle, street-vehicle,
// helicopter and respawn panels, and the job manager. Also the shop zone the on-foot panel
// asks about, and the map icons the mini map places in the world.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}
namespace game {
class MiniMap;
}

namespace citygen {

class HudBuilder {
public:
    // Fills the canvas; returns the on-foot panel.
    engine::GameObject* BuildHud(engine::GameObject* gui);
    // The world objects the HUD reads, one root: the zones (standing at `shopCorner`) and the mini map's
    // icons. After BuildHud.
    engine::GameObject* MakeWorldParts(const engine::Vector3& shopCorner);

private:
    game::MiniMap* miniMap_ = nullptr;
};

}  // namespace citygen
