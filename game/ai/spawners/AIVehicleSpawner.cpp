#include "game/ai/spawners/AIVehicleSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/ai/framework/AIController.h"

namespace game {

void AIVehicleSpawner::Track(AIController* controller) {
    if (!controller)
        return;
    spawned.emplace_back(controller);
    Spawned.Raise();
}

void AIVehicleSpawner::DespawnAll() {
    for (const engine::Ref<AIController>& controller : spawned)
        if (controller)
            engine::Object::Destroy(controller->gameObject());
}

void AIVehicleSpawner::Update() {
    const auto gone =
        std::remove_if(spawned.begin(), spawned.end(), [](const engine::Ref<AIController>& c) { return !c; });
    const auto count = std::distance(gone, spawned.end());
    spawned.erase(gone, spawned.end());
    for (auto i = count; i > 0; --i)
        Despawned.Raise();
}

}  // namespace game
