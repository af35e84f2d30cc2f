// DogAIController: the dog's behaviour. Stand-in until the dog's state-machine AI is built: it keeps the
// running switch and the commands the dog and its manager give (placing the dog, dropping its targets,
// attacking in the player's direction), so the dogs' roster, slots and saves work without it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

class DogAIController : public engine::MonoBehaviour {
public:
    void Initialize() { initialized_ = true; }
    // Warps the dog to the position and runs the AI.
    void Spawn(const engine::Vector3& position);
    // Drops the targets and stops the AI.
    void Despawn();
    // Drops the targets, warps the dog to the position and runs the AI.
    void Respawn(const engine::Vector3& position);
    void AttackTargetsInDirection() { ++attackCommands_; }

    bool initialized() const { return initialized_; }
    bool running() const { return running_; }
    int attackCommands() const { return attackCommands_; }

    static void Describe(engine::TypeBuilder<DogAIController>&) {}

private:
    // Runtime state
    bool initialized_ = false;
    bool running_ = false;
    int attackCommands_ = 0;
};

}  // namespace game
