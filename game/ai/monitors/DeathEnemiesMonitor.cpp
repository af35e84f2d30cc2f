/*
 * Answers searches for bodies from a cached list instead of scanning the scene each time. Update
 * rebuilds the list on a timer, so a new body can go unnoticed for up to five seconds, and both
 * searches test IsValid again because an entry may have changed since.
 */
#include "game/ai/monitors/DeathEnemiesMonitor.h"

#include "game/core/health/Health.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"

namespace game {

namespace {

bool Within(const DeathTarget& target, const engine::Vector3& origin, float maxDistance) {
    return target.TargetTransform() &&
           engine::Vector3::Distance(target.TargetTransform()->position(), origin) <= maxDistance;
}

}  // namespace

void DeathEnemiesMonitor::Awake() {
    checkTimer.Run(CheckInterval);
}

void DeathEnemiesMonitor::Update() {
    if (!checkTimer.Done())
        return;
    checkTimer.Run(CheckInterval);
    Rebuild();
}

void DeathEnemiesMonitor::Rebuild() {
    deathTargets.clear();
    // Dead enemies must be added before skeletons, since FindHealthTarget stops at the first entry
    // without health. An enemy with a parent is left out even when dead.
    for (engine::GameObject* o : ServiceLocator::GetGameObjects(Tags::Enemy)) {
        if (o->transform()->parent())
            continue;
        Health* health = o->GetComponent<Health>();
        if (health && health->Dead())
            deathTargets.emplace_back(health);
    }
    for (engine::GameObject* o : ServiceLocator::GetGameObjects(Tags::Skeleton))
        deathTargets.emplace_back(o);
}

DeathTarget DeathEnemiesMonitor::FindHealthTarget(const engine::Vector3& origin, float maxDistance) const {
    for (const DeathTarget& target : deathTargets) {
        if (!target.HasHealth())
            break;
        if (target.IsValid() && Within(target, origin, maxDistance))
            return target;
    }
    return {};
}

// List order decides, not distance: a body 29 metres away is returned before one at 3 metres if it
// was listed first.
DeathTarget DeathEnemiesMonitor::FindAnyTarget(const engine::Vector3& origin, float maxDistance) const {
    for (const DeathTarget& target : deathTargets)
        if (target.IsValid() && Within(target, origin, maxDistance))
            return target;
    return {};
}

}  // namespace game
