// TaxiSpot: a passenger spot on a sidewalk. While it is the job's target it shows its marker; a waiter spot
// takes a civilian from the pool, stands him at its place and hands him the job's vehicle to board.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class EnemyPooler;

class TaxiSpot : public engine::MonoBehaviour {
public:
    engine::GameObject* WaitingCustomer() const { return waitingCustomer.get(); }
    bool IsWaiter() const { return isWaiter; }
    void SetWaiter(bool waiter, int key, engine::Rigidbody* vehicle, engine::Transform* handle);
    void SetDestination(int key);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<TaxiSpot>& t);

    // Editor-set
    engine::Ref<engine::Transform> waiterSpawnPosition;
    engine::Ref<engine::GameObject> spotObject;

private:
    engine::Ref<engine::GameObject> waitingCustomer;
    engine::Ref<EnemyPooler> enemyPooler;
    bool isWaiter = false;
    engine::Ref<engine::Rigidbody> vehicleRigidbody;
    engine::Ref<engine::Transform> doorHandle;
    int missionKey = -1;
};

}  // namespace game
