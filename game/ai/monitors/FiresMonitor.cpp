/*
 * Gathers the burning vehicles into a list on a timer and answers distance queries from that list,
 * so a query never searches the scene. The list is empty until the first interval has passed, and
 * a fire put out since the last rebuild is still returned.
 */
#include "game/ai/monitors/FiresMonitor.h"

#include "game/ai/spawners/DestroyGameObject.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/vehicles/damage/FireManager.h"

namespace game {

void FiresMonitor::Awake() {
    checkTimer.Run(CheckInterval);
}

void FiresMonitor::Update() {
    if (!checkTimer.Done())
        return;
    checkTimer.Run(CheckInterval);
    fires.clear();
    for (engine::GameObject* o : ServiceLocator::GetGameObjects(Tags::Vehicle)) {
        FireManager* fire = o->GetComponent<FireManager>();
        if (!fire || !fire->IsInFire())
            continue;
        const DestroyGameObject* despawner = o->GetComponent<DestroyGameObject>();
        if (fire->IsWreck() || (despawner && despawner->enabled()))
            fires.emplace_back(fire);
    }
}

FireManager* FiresMonitor::FindFireWithinDistance(const engine::Vector3& origin, float maxDistance) const {
    // Takes the first match in list order, not the nearest: with fires listed at distances 30 and
    // 10 and a maxDistance of 50, the one at 30 is returned.
    for (const engine::Ref<FireManager>& fire : fires)
        if (fire && engine::Vector3::Distance(fire->transform()->position(), origin) <= maxDistance)
            return fire.get();
    return nullptr;
}

}  // namespace game
