/*
 * Picks the spots a passenger job runs between and moves the single target from one to the next,
 * turning the old target off before the new one is enabled. Awake gathers the random spots and
 * Start turns them off, so they stay dark until a job needs one. ActivateRandomWaiter stores the
 * job's key, which ActivateRandomDestination hands to the next spot, so the waiter call has to
 * come first.
 */
#include "game/traffic/jobs/TaxiSpots.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/traffic/jobs/TaxiSpot.h"

namespace game {

void TaxiSpots::Describe(engine::TypeBuilder<TaxiSpots>& t) {
    engine::Field(t, "hospitalSpot", &TaxiSpots::hospitalSpot);
}

void TaxiSpots::Awake() {
    // The hospital spot is kept out of the list, so a random pick for a taxi or bus cannot land on
    // it.
    for (TaxiSpot* spot : GetComponentsInChildren<TaxiSpot>(true))
        if (spot != hospitalSpot.get())
            spots.emplace_back(spot);
}

void TaxiSpots::Start() {
    if (engine::GameObject* p = ServiceLocator::GetGameObject(Tags::Player, false))
        player = p->transform();
    for (const auto& spot : spots)
        if (spot)
            spot->SetEnabled(false);
    if (hospitalSpot)
        hospitalSpot->SetEnabled(false);
}

bool TaxiSpots::TargetIsDestination() const {
    return targetSpot && !targetSpot->IsWaiter();
}

bool TaxiSpots::Qualifies(const TaxiSpot* spot, float minimalDistance) const {
    if (!spot)
        return false;
    // With no player there is no distance to measure, so any existing spot will do.
    if (!player)
        return true;
    return engine::Vector3::Distance(spot->transform()->position(), player->position()) > minimalDistance;
}

TaxiSpot* TaxiSpots::GetRandomSpot(float minimalDistace) const {
    if (spots.empty())
        return nullptr;
    const int count = static_cast<int>(spots.size());
    for (int i = 0; i < 5; ++i) {
        TaxiSpot* spot = spots[static_cast<size_t>(engine::Random::Range(0, count))].get();
        if (Qualifies(spot, minimalDistace))
            return spot;
    }
    // Every spot once, from a random one on.
    const int first = engine::Random::Range(0, count);
    // The modulo wraps the sweep: with 4 spots and first = 2 it tries 2, 3, 0, 1.
    for (int i = 0; i < count; ++i) {
        TaxiSpot* spot = spots[static_cast<size_t>((first + i) % count)].get();
        if (Qualifies(spot, minimalDistace))
            return spot;
    }
    return nullptr;
}

void TaxiSpots::DisableTarget() {
    if (targetSpot)
        targetSpot->SetEnabled(false);
    targetSpot = nullptr;
}

TaxiSpot* TaxiSpots::ActivateRandomWaiter(int key, engine::Rigidbody* vehicleRigidbody,
                                          engine::Transform* doorHandle) {
    DisableTarget();
    missionKey = key;
    TaxiSpot* spot = GetRandomSpot(MinimalDistance);
    if (!spot)
        return nullptr;
    targetSpot = spot;
    // Role, key and vehicle are set before enabling, so the spot does not start up with the
    // previous job's data.
    spot->SetWaiter(true, key, vehicleRigidbody, doorHandle);
    spot->SetEnabled(true);
    return spot;
}

TaxiSpot* TaxiSpots::ActivateRandomDestination(TaxiType type) {
    TaxiSpot* current = targetSpot.get();
    // The current target is read before DisableTarget clears it; a type matching no branch keeps
    // the same spot and turns it into the destination.
    TaxiSpot* next = current;
    if (type == TaxiType::Taxi || type == TaxiType::Bus)
        next = GetRandomSpot(MinimalDistance);
    else if (type == TaxiType::Ambulance)
        next = hospitalSpot.get();
    DisableTarget();
    if (!next)
        return nullptr;
    targetSpot = next;
    next->SetDestination(missionKey);
    next->SetEnabled(true);
    return next;
}

void TaxiSpots::ReleaseTarget() {
    DisableTarget();
}

}  // namespace game
