// ServicesBuilder: the game scene's services around the player, one root: the collider classifier's set-up,
// the pedestrian spawner with the random walk targets, the player's respawner (with the death screen on
// the HUD), the memory probe and the frame-rate scripts; and the player's dogs, whose manager follows the
// player with a spot for each slot.
#pragma once

namespace engine {
class GameObject;
}

namespace citygen {

class ServicesBuilder {
public:
    // After the HUD: the death screen goes on the canvas.
    engine::GameObject* Build(engine::GameObject* gui);
    engine::GameObject* BuildDogs();
};

}  // namespace citygen
