// TankSpawner: keeps up to two of its world points active (MechSpawner: the mechs' points), each with a
// template drawn at random, activating one more point that lies more than 200 m from the player whenever
// fewer are active. The mini map follows the points through OnActivatePoint and OnDeactivatePoint.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/ai/spawners/TankSpawnPoint.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class TankSpawner : public engine::MonoBehaviour {
public:
    static constexpr int MaxTankCount = 2;
    static constexpr float CheckInterval = 1.9f;
    static constexpr float MinActivationDistance = 200.0f;

    std::vector<engine::Ref<TankSpawnPoint>> points;
    std::vector<engine::Ref<engine::GameObject>> prefabs;

    TankSpawnPointEventHandler OnActivatePoint;
    TankSpawnPointEventHandler OnDeactivatePoint;

    // A copy of the template at the position (the template's rotation); nothing without a template.
    engine::GameObject* SpawnVehicle(const engine::Vector3& position, engine::GameObject* prefab);
    void ActivateRandomPosition();
    int ActivePointCount() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<TankSpawner>& t);

private:
    void Activated(TankSpawnPoint* point) { OnActivatePoint.Raise(point); }
    void Deactivated(TankSpawnPoint* point) { OnDeactivatePoint.Raise(point); }

    // Runtime state
    engine::Ref<engine::GameObject> prefab;
    DurationTimer checkTimer;
};

class MechSpawner : public TankSpawner {
public:
    static void Describe(engine::TypeBuilder<MechSpawner>& t) { t.Base<TankSpawner>(); }
};

}  // namespace game
