/*
 * A spot that serves either as a pickup or as a destination, with its marker object shown while it
 * is enabled. As a waiter it takes one civilian from the pool, places him and hands the vehicle,
 * door handle and mission key to his stopper module. As a destination it spawns nobody.
 */
#include "game/traffic/jobs/TaxiSpot.h"

#include "engine/data/Field.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/modules/TaxiStopperAIModule.h"
#include "game/ai/pools/EnemyPooler.h"
#include "game/core/services/Resetor.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

void TaxiSpot::Describe(engine::TypeBuilder<TaxiSpot>& t) {
    engine::Field(t, "waiterSpawnPosition", &TaxiSpot::waiterSpawnPosition);
    engine::Field(t, "spotObject", &TaxiSpot::spotObject);
}

void TaxiSpot::Start() {
    enemyPooler = ServiceLocator::Get<EnemyPooler>(false);
}

void TaxiSpot::SetWaiter(bool waiter, int key, engine::Rigidbody* vehicle, engine::Transform* handle) {
    isWaiter = waiter;
    missionKey = key;
    vehicleRigidbody = vehicle;
    doorHandle = handle;
}

// Clearing isWaiter stops Update from spawning; the vehicle and handle from an earlier SetWaiter
// are left in place.
void TaxiSpot::SetDestination(int key) {
    isWaiter = false;
    missionKey = key;
}

void TaxiSpot::OnEnable() {
    if (spotObject)
        spotObject->SetActive(true);
}

void TaxiSpot::OnDisable() {
    if (spotObject)
        spotObject->SetActive(false);
    // Forgetting the customer lets the next activation spawn a new one; he is not returned to the
    // pool here.
    waitingCustomer = nullptr;
}

void TaxiSpot::Update() {
    if (!isWaiter || waitingCustomer)
        return;
    if (!enemyPooler)
        enemyPooler = ServiceLocator::Get<EnemyPooler>(false);
    // With the civil pool empty the spot tries again next frame.
    Resetor* customer = enemyPooler ? enemyPooler->Pop(EnemyType::Civil) : nullptr;
    if (!customer)
        return;
    waitingCustomer = customer->gameObject();
    engine::Transform* at = waiterSpawnPosition ? waiterSpawnPosition.get() : transform();
    customer->transform()->SetPositionAndRotation(at->position(), at->rotation());
    // The walker's agent does not follow its body: it is put on the mesh at the spot.
    if (auto* agent = customer->GetComponent<engine::NavMeshAgent>()) {
        agent->SetEnabled(true);
        agent->Warp(at->position());
    }
    if (auto* stopper = customer->GetComponentInChildren<TaxiStopperAIModule>(true)) {
        // The module gets its data before it is enabled, so it does not start with values from an
        // earlier job.
        stopper->targetHandle = doorHandle;
        stopper->carRigidbody = vehicleRigidbody;
        stopper->missionKey = missionKey;
        stopper->SetEnabled(true);
    }
}

}  // namespace game
