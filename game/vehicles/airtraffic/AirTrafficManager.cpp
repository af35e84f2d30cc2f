/*
 * Keeps at most one air traffic route going while the player is inside the zone. Awake sorts the
 * child routes into two lists and hands each a finish callback; Update watches the zone and the
 * wait timer and calls StartTraffic once the wait is over. activeTraffic ties these steps
 * together: while it is set no new start is considered, and OnTrafficFinished clears it and begins
 * the next wait.
 */
#include "game/vehicles/airtraffic/AirTrafficManager.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"
#include "game/core/services/CollectionExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/character/PlayerModel.h"
#include "game/vehicles/airtraffic/AirTraffic.h"

namespace game {

void AirTrafficManager::Describe(engine::TypeBuilder<AirTrafficManager>& t) {
    engine::Field(t, "prefabs", &AirTrafficManager::prefabs);
    engine::Field(t, "activationBounds", &AirTrafficManager::activationBounds);
    engine::Field(t, "startAfterZoneEnter", &AirTrafficManager::startAfterZoneEnter);
    engine::Field(t, "nextTrafficStart", &AirTrafficManager::nextTrafficStart);
}

void AirTrafficManager::Awake() {
    engine::Ref<AirTrafficManager> self(this);
    for (AirTraffic* traffic : GetComponentsInChildren<AirTraffic>(true)) {
        // The callback holds a Ref instead of a bare this, so a route that finishes after the
        // manager is gone does nothing.
        traffic->Initalize([self](AirTraffic* finished) {
            if (self)
                self->OnTrafficFinished(finished);
        });
        (dynamic_cast<FlybyAirTraffic*>(traffic) ? fallbackTraffics : commonTraffics).emplace_back(traffic);
    }
}

void AirTrafficManager::StopAllTraffics() {
    for (const auto& traffic : commonTraffics) {
        if (!traffic)
            continue;
        traffic->Stop(true);
        if (traffic == activeTraffic)
            activeTraffic = nullptr;
    }
}

void AirTrafficManager::Update() {
    const PlayerModel* player = ServiceLocator::GetPlayerModel();
    if (!player || !player->Transform())
        return;
    // Only positions are subtracted, so the box moves with the manager but does not turn with it.
    // With a centre of 0 and an x extent of 50, a manager at x 100 has the player inside at 140
    // (offset 40) and outside at 160 (offset 60).
    const bool inZone = activationBounds.Contains(player->Transform()->position() - transform()->position());
    if (inZone != isActive) {
        isActive = inZone;
        if (!inZone) {
            // The running route's plane goes, and the next entry starts a new wait.
            timer.Stop();
            if (activeTraffic)
                activeTraffic->Stop(true);
            activeTraffic = nullptr;
        }
    }
    if (!isActive || activeTraffic)
        return;
    if (!timer.Running())
        timer.Run(startAfterZoneEnter.GetRandomValue());
    if (timer.Done())
        StartTraffic();
}

AirTraffic* AirTrafficManager::PickReady(std::vector<engine::Ref<AirTraffic>>& traffics) {
    // The list is shuffled in place, so its order carries no meaning; the first ready route in the
    // new order wins.
    CollectionExtensions::Shuffle(traffics);
    for (const auto& traffic : traffics)
        if (traffic && traffic->IsReady())
            return traffic.get();
    return nullptr;
}

void AirTrafficManager::StartTraffic() {
    AirTraffic* traffic = PickReady(commonTraffics);
    if (!traffic)
        traffic = PickReady(fallbackTraffics);
    // With no ready route or no template, the same timer serves as a retry delay, so routes are
    // not polled every frame.
    if (!traffic || prefabs.empty()) {
        timer.Run(CHECK_AVAILABILITY_INTERVAL);
        return;
    }
    activeTraffic = traffic;
    traffic->Run(
        prefabs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(prefabs.size())))].get());
    // A template that made no AI airplane (the route logged it) must not hold the manager for good.
    if (!traffic->IsRunning()) {
        activeTraffic = nullptr;
        timer.Run(CHECK_AVAILABILITY_INTERVAL);
    }
}

void AirTrafficManager::OnTrafficFinished(AirTraffic* traffic) {
    if (traffic)
        traffic->Stop(false);
    activeTraffic = nullptr;
    timer.Run(nextTrafficStart.GetRandomValue());
}

}  // namespace game
