// AIVehicleSpawner: the base of the boss spawners of enemy mechs and tanks. It raises Spawned once for
// every vehicle it hands out and Despawned once when the AI controller of one of them is gone.
// Stand-in: it finds no place yet, so SpawnRandomAI and SpawnAI give nothing; the templates and the search
// for a place around the player come with the spawners.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/core/services/Event.h"

namespace game {

class AIController;

class AIVehicleSpawner : public engine::MonoBehaviour {
public:
    Event<> Spawned;
    Event<> Despawned;

    // A new boss, or nothing when no place was found.
    virtual AIController* SpawnRandomAI() { return nullptr; }
    // A vehicle made from the template's controller at the position (a place of its own at the origin);
    // nothing when none could be placed.
    virtual AIController* SpawnAI(AIController* prefab, const engine::Vector3& position) {
        (void)prefab;
        (void)position;
        return nullptr;
    }
    // Destroys the object of every live vehicle it spawned.
    void DespawnAll();

    // Notices removed vehicles.
    void Update() override;

protected:
    // Counts a vehicle as spawned and raises Spawned.
    void Track(AIController* controller);

private:
    // Runtime state
    std::vector<engine::Ref<AIController>> spawned;
};

class AIMechSpawner : public AIVehicleSpawner {
public:
    static void Describe(engine::TypeBuilder<AIMechSpawner>& t) { t.Base<AIVehicleSpawner>(); }
};

class AITankSpawner : public AIVehicleSpawner {
public:
    static void Describe(engine::TypeBuilder<AITankSpawner>& t) { t.Base<AIVehicleSpawner>(); }
};

}  // namespace game
