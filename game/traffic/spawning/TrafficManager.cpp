#include "game/traffic/spawning/TrafficManager.h"

#include <algorithm>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/services/Layers.h"
#include "game/core/services/MathHelper.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/core/services/TemplateCopy.h"
#include "game/core/settings/QualitySchemeManager.h"
#include "game/traffic/roads/Road.h"
#include "game/traffic/roads/RoadSegment.h"
#include "game/traffic/roads/TrafficRoute.h"

namespace game {

using engine::Vector3;

namespace {

// The overlap of the segment start..end with the chord c1..c2 on the same line. The four points are
// ordered along the line (not by their distance from the world origin, which misorders them wherever the
// line passes near the origin); false when the two first belong to the same piece.
bool OverlapOnLine(const Vector3& start, const Vector3& end, const Vector3& c1, const Vector3& c2,
                   Vector3& begin, Vector3& finish) {
    const Vector3 direction = end - start;
    const std::array<Vector3, 4> points{start, end, c1, c2};
    std::array<int, 4> order{0, 1, 2, 3};
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return Vector3::Dot(points[static_cast<size_t>(a)] - start, direction) <
               Vector3::Dot(points[static_cast<size_t>(b)] - start, direction);
    });
    if (order[0] / 2 == order[1] / 2)
        return false;
    begin = points[static_cast<size_t>(order[1])];
    finish = points[static_cast<size_t>(order[2])];
    return true;
}

}  // namespace

void TrafficManager::Describe(engine::TypeBuilder<TrafficManager>& t) {
    engine::Field(t, "trafficTesterPrefab", &TrafficManager::trafficTesterPrefab);
    engine::Field(t, "maxFindPositionCount", &TrafficManager::maxFindPositionCount);
    engine::Field(t, "findPositionInterval", &TrafficManager::findPositionInterval);
}

void TrafficManager::Awake() {
    // Seeded from the shared generator, so a run with the same seed searches the same way.
    random.InitState(engine::Random::Range(0, 0x7fffffff));
    if (engine::GameObject* copy = CopyTemplate(trafficTesterPrefab.get(), *this, "trafficTesterPrefab")) {
        trafficTester = copy->GetComponent<TrafficTester>();
        if (!trafficTester)
            engine::Debug::LogErrorFormat("The traffic tester template of '{0}' has no TrafficTester.",
                                          gameObject()->name());
    }
    if (auto* quality = ServiceLocator::Get<QualitySchemeManager>())
        if (const QualityScheme* current = quality->GetScheme())
            scheme = current->vehicleSpawn;
    player = ServiceLocator::GetGameObject(Tags::Player, false);
    if (trafficTester) {
        trafficTester->OnPositionFound.Add(this, &TrafficManager::HandlePositionFound);
        trafficTester->OnFailed.Add(this, &TrafficManager::HandleFailed);
    }
}

void TrafficManager::OnDestroy() {
    if (trafficTester) {
        trafficTester->OnPositionFound.Remove(this, &TrafficManager::HandlePositionFound);
        trafficTester->OnFailed.Remove(this, &TrafficManager::HandleFailed);
    }
}

void TrafficManager::FixedUpdate() {
    if (!findPositionTimer.Done())
        return;
    findPositionTimer.Stop();
    FindSpawnPosition(0, false);
}

bool TrafficManager::FindSpawnPosition(int minRouteCount, bool firstCall) {
    findPositionTimer.Stop();
    // The player may come into the scene after the manager.
    if (!player)
        player = ServiceLocator::GetGameObject(Tags::Player);
    if (!player || !trafficTester) {
        findPositionCounter = 0;
        return false;
    }
    const Vector3 center = player->transform()->position();
    const int found = engine::Physics::OverlapSphereNonAlloc(center, scheme.maxDistance, std::span(colliders),
                                                             1 << Layers::TrafficNode,
                                                             engine::QueryTriggerInteraction::Collide);
    if (found > 1)
        random.Shuffle(std::span(colliders.data(), static_cast<size_t>(found)));

    const int count = std::min(found, MaxSegmentCount);
    int routeCount = 0;
    for (int i = count - 1; i >= 0; --i) {
        engine::Collider* collider = colliders[static_cast<size_t>(i)];
        RoadSegment* segment = collider->gameObject()->GetComponent<RoadSegment>();
        segments[static_cast<size_t>(i)] = segment;
        if (!segment) {
            engine::Debug::LogErrorFormat("Collider '{0}' on the traffic node layer has no RoadSegment.",
                                          collider->gameObject()->name());
            continue;
        }
        if (segment->road)
            routeCount += static_cast<int>(segment->road->routes.size());
    }
    if (routeCount < minRouteCount)
        return false;

    for (int i = count - 1; i >= 0; --i) {
        RoadSegment* segment = segments[static_cast<size_t>(i)];
        if (!segment || !segment->road || segment->road->routes.empty())
            continue;
        const Vector3 start = segment->transform()->position();
        const Vector3 end = segment->GetEndPosition();
        const auto crossings = MathHelper::LineCircleIntersection(center, scheme.maxDistance, start, end);
        if (crossings.size() != 2)
            continue;
        Vector3 begin, finish;
        if (!OverlapOnLine(start, end, crossings[0], crossings[1], begin, finish))
            continue;
        const auto& routes = segment->road->routes;
        TrafficRoute* route =
            routes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(routes.size())))].get();
        if (trafficTester->Prepare(segment, route, begin, finish, center)) {
            if (firstCall)
                findPositionCounter = maxFindPositionCount;
            return true;
        }
    }
    findPositionCounter = 0;
    return true;
}

void TrafficManager::HandlePositionFound(Vector3 position, engine::Quaternion rotation, RoadSegment* segment,
                                         TrafficRoute* route) {
    findPositionCounter = 0;
    OnPositionFound.Raise(position, rotation, segment, route);
}

void TrafficManager::HandleFailed() {
    findPositionCounter = std::max(0, findPositionCounter - 1);
    if (findPositionCounter > 0)
        findPositionTimer.Run(findPositionInterval);
}

}  // namespace game
