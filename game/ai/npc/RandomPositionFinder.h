// RandomPositionFinder: the scene service that gives NPC walkers and the street vehicles' AI their random
// walk targets: a navigation-mesh point around the player.
// Stand-in for the pedestrian spawner's position search, which this should call once the spawner exists:
// it samples a random mesh point within the spawner's radius of the player itself.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

class RandomPositionFinder : public engine::MonoBehaviour {
public:
    // Radius around the player the target is taken from, metres.
    static constexpr float SearchRadius = 35.0f;

    // A mesh point around the player, whatever origin is given; the zero vector when none is found (no
    // player, no mesh).
    engine::Vector3 GetRandomTargetPoint(const engine::GameObject* origin);

    static void Describe(engine::TypeBuilder<RandomPositionFinder>& t) { (void)t; }
};

}  // namespace game
