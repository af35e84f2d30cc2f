// RandomPositionFinder: the scene service that gives NPC walkers and the street vehicles' AI their random
// walk targets: a navigation-mesh point within the pedestrian spawner's radius plus 35 metres of the player
// (wherever the asker stands), taken from the spawner's search.
#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

class HumanSpawner;

class RandomPositionFinder : public engine::MonoBehaviour {
public:
    static constexpr float ExtraRadius = 35.0f;

    void Awake() override;

    // First a point on the walkable area with nobody and no vehicle within 10 m of it, else any point of
    // the mesh; none when both fail (no player, no mesh, no spawner).
    std::optional<engine::Vector3> TryGetRandomTargetPoint(const engine::GameObject* origin);
    // The same, with the zero vector for none.
    engine::Vector3 GetRandomTargetPoint(const engine::GameObject* origin);

    static void Describe(engine::TypeBuilder<RandomPositionFinder>& t) { (void)t; }

private:
    void Init();

    // Runtime state
    engine::Ref<HumanSpawner> humanSpawner;
    bool initialized = false;
};

}  // namespace game
