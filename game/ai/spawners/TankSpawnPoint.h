// TankSpawnPoint: a world point that holds a tank (MechSpawnPoint: a mech). Activated by its spawner with a
// template, it makes the vehicle once the player comes within 250 m and goes inactive when the vehicle is
// gone, unless the vehicle was only taken away far from the player near the point: then it is re-armed.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/services/DurationTimer.h"
#include "game/core/services/Event.h"

namespace game {

class TankSpawnPoint;
using TankSpawnPointEventHandler = Event<TankSpawnPoint*>;

class TankSpawnPoint : public engine::MonoBehaviour {
public:
    static constexpr float SpawnDistance = 250.0f;
    static constexpr float CheckInterval = 1.7f;
    // A vehicle taken away nearer than this to the point re-arms it.
    static constexpr float RearmDistance = 15.0f;

    TankSpawnPointEventHandler OnActivate;
    TankSpawnPointEventHandler OnDeactivate;

    void Activate(engine::GameObject* prefab);
    bool Activated() const { return gameObject()->activeSelf(); }
    float GetPlayerDistance();
    // The vehicle's distance destroyer tells where it takes the vehicle away.
    void SetLostDistant(const engine::Vector3& position);
    engine::GameObject* Tank() const { return tank.get(); }

    void Awake() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<TankSpawnPoint>&) {}

private:
    engine::Transform* Player();

    // Runtime state
    engine::Ref<engine::GameObject> tank;
    engine::Ref<engine::Transform> player;
    bool spawn = false;
    engine::Ref<engine::GameObject> prefab;
    DurationTimer checkTimer;
    bool lostDistant = false;
    engine::Vector3 lostDistantPosition;
    bool awake = false;
};

class MechSpawnPoint : public TankSpawnPoint {
public:
    static void Describe(engine::TypeBuilder<MechSpawnPoint>& t) { t.Base<TankSpawnPoint>(); }
};

}  // namespace game
