// The game's character templates as the tests use them: loaded from the content folder (the generator
// writes them, tools/citygen), once per runtime. Nothing, with the loader's error, when a file is missing.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class AnimatorController;
}

namespace test_support {

class Characters {
public:
    // "Hero" and "Heroine", in selector order.
    static std::vector<engine::GameObject*> PlayerCharacters();
    static engine::GameObject* Pedestrian();
    // The human animator controller, "Animators/Human".
    static std::shared_ptr<const engine::AnimatorController> HumanController();

    static constexpr const char* FightMovements = "Fight/FightMovementDefinitions";
    // Rig sizes the tests measure against.
    static constexpr float CapsuleHeight = 1.8f;
    static constexpr float CapsuleRadius = 0.3f;
    static constexpr float HipsHeight = 1.0f;
};

}  // namespace test_support
