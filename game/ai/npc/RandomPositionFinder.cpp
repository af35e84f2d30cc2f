/*
 * Answers a request for a random walk target with at most two searches by the pedestrian spawner,
 * a strict one first and a looser one if that fails. Each request runs the set-up itself, so one
 * that comes before Awake works too.
 */
#include "game/ai/npc/RandomPositionFinder.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "game/ai/spawners/HumanSpawner.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

namespace {
// The walkable area (area 0) alone.
constexpr int WalkableArea = 1 << 0;
}  // namespace

void RandomPositionFinder::Awake() {
    Init();
}

void RandomPositionFinder::Init() {
    if (initialized)
        return;
    // Set before the lookup, so the lookup is done once even when it finds no spawner.
    initialized = true;
    humanSpawner = ServiceLocator::Get<HumanSpawner>();
}

std::optional<engine::Vector3> RandomPositionFinder::TryGetRandomTargetPoint(
    const engine::GameObject* origin) {
    Init();
    engine::Vector3 position;
    if (!humanSpawner)
        return std::nullopt;
    if (humanSpawner->TryFindPosition(position, origin, WalkableArea, ExtraRadius, false, false))
        return position;
    if (humanSpawner->TryFindPosition(position, origin, engine::NavMesh::AllAreas, ExtraRadius, false, true))
        return position;
    return std::nullopt;
}

engine::Vector3 RandomPositionFinder::GetRandomTargetPoint(const engine::GameObject* origin) {
    return TryGetRandomTargetPoint(origin).value_or(engine::Vector3::zero);
}

}  // namespace game
