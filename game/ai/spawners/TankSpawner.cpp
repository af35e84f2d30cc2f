/*
 * Tops up the active points at intervals, one point per check, so going from none to two takes two
 * checks. The points make their own vehicles and switch themselves off; the spawner counts the
 * active ones and passes their events on to its own listeners. It subscribes in Awake, ahead of
 * the first activation, which waits for the timer set in Start.
 */
#include "game/ai/spawners/TankSpawner.h"

#include "engine/core/Instantiate.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"

namespace game {

void TankSpawner::Describe(engine::TypeBuilder<TankSpawner>& t) {
    engine::Field(t, "points", &TankSpawner::points);
    engine::Field(t, "prefabs", &TankSpawner::prefabs);
}

void TankSpawner::Awake() {
    for (const auto& point : points)
        if (point) {
            point->OnActivate.Add(this, &TankSpawner::Activated);
            point->OnDeactivate.Add(this, &TankSpawner::Deactivated);
        }
}

// Undoes the subscriptions of Awake, as the points may outlive the spawner and would call into it.
void TankSpawner::OnDestroy() {
    for (const auto& point : points)
        if (point) {
            point->OnActivate.Remove(this, &TankSpawner::Activated);
            point->OnDeactivate.Remove(this, &TankSpawner::Deactivated);
        }
}

void TankSpawner::Start() {
    checkTimer.Run(CheckInterval);
}

int TankSpawner::ActivePointCount() const {
    int count = 0;
    for (const auto& point : points)
        count += point && point->Activated() ? 1 : 0;
    return count;
}

void TankSpawner::Update() {
    if (!checkTimer.Done())
        return;
    checkTimer.Run(CheckInterval);
    if (ActivePointCount() < MaxTankCount)
        ActivateRandomPosition();
}

engine::GameObject* TankSpawner::SpawnVehicle(const engine::Vector3& position,
                                              engine::GameObject* template_) {
    if (!template_)
        return nullptr;
    engine::GameObject* copy = engine::Instantiate(template_);
    if (!copy)
        return nullptr;
    // Switched on explicitly, so that an inactive template also gives a live copy.
    copy->SetActive(true);
    copy->transform()->SetPosition(position);
    return copy;
}

// Starts at a random point and walks on with wrap-around until one fits: with 5 points and a start
// of 3 the order is 3, 4, 0, 1, 2. Each point is tried once, and if none fits nothing happens
// until a later call.
void TankSpawner::ActivateRandomPosition() {
    if (points.empty() || prefabs.empty())
        return;
    const int count = static_cast<int>(points.size());
    const int start = engine::Random::Range(0, count);
    prefab = prefabs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(prefabs.size())))];
    for (int i = 0; i < count; ++i) {
        TankSpawnPoint* point = points[static_cast<size_t>((start + i) % count)].get();
        if (point && !point->Activated() && point->GetPlayerDistance() > MinActivationDistance) {
            point->Activate(prefab.get());
            return;
        }
    }
}

}  // namespace game
