// CharacterTemplates: the human character templates, built in code until the content pass writes them as
// data (the data module cannot yet set physics and animator fields). Each is an inactive object tree in the
// runtime's template scene, made once per runtime and copied with Instantiate:
//   - the player's characters "Hero" and "Heroine" (tagged "Player", layer Player): body with capsule and
//     rigid body, the human animator, motor, controller, modes, ragdoll with limb bodies, colliders and
//     joints, health, energy, the drivers and modules, the melee fighter with its attack zone, and a colour
//     manager with two colours;
//   - "Pedestrian" (tagged "Enemy", layer Enemy): an NPC human with the same motor, ragdoll, hit handler,
//     fighter, gun module and the street drivers.
// The rig faces +z with its feet at the root; the hips bone's forward points out of the belly.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class AnimatorController;
}

namespace game {

class CharacterTemplates {
public:
    // The player's characters in selector order (the order of the player save's characterIndex).
    static std::vector<engine::GameObject*> PlayerCharacters();
    static engine::GameObject* Pedestrian();

    // The human animator controller, "Animators/Human" under the content folder; nothing (with the
    // loader's error) when it is missing or broken.
    static std::shared_ptr<const engine::AnimatorController> HumanController();
    // The fight catalogue the fighters take their movements from.
    static constexpr const char* FightMovements = "Fight/FightMovementDefinitions";

    // Rig sizes the tests measure against.
    static constexpr float CapsuleHeight = 1.8f;
    static constexpr float CapsuleRadius = 0.3f;
    static constexpr float HipsHeight = 1.0f;
};

}  // namespace game
