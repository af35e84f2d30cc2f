#include "game/traffic/spawning/TrafficTester.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/services/Layers.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/settings/QualitySchemeManager.h"
#include "game/traffic/roads/RoadSegment.h"
#include "game/traffic/roads/TrafficRoute.h"
#include "game/traffic/spawning/TrafficTesterNode.h"

namespace game {

using engine::Vector3;

void TrafficTester::Describe(engine::TypeBuilder<TrafficTester>& t) {
    engine::Field(t, "awayPosition", &TrafficTester::awayPosition);
    engine::Field(t, "halfSize", &TrafficTester::halfSize);
}

void TrafficTester::Awake() {
    if (auto* quality = ServiceLocator::Get<QualitySchemeManager>())
        if (const QualityScheme* current = quality->GetScheme())
            scheme = current->vehicleSpawn;
    transform()->SetPosition(awayPosition);
    const int count = halfSize.z > 0.0f ? static_cast<int>(std::ceil(scheme.maxDistance / halfSize.z)) : 0;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* box = engine::GameObject::Create("TrafficTesterNode");
        box->SetLayer(Layers::IgnoreRaycast);
        box->transform()->SetParent(transform(), false);
        box->transform()->SetLocalPosition(
            Vector3(0, halfSize.y, halfSize.z * static_cast<float>(2 * i + 1)));
        box->transform()->SetLocalScale(halfSize * 2.0f);
        box->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        nodes.emplace_back(box->AddComponent<TrafficTesterNode>());
    }
    GoAway();
}

bool TrafficTester::Prepare(RoadSegment* roadSegment, TrafficRoute* route, const Vector3& beginPosition,
                            const Vector3& endPosition, const Vector3& playerPosition) {
    if (!roadSegment || !route) {
        GoAway();
        return false;
    }
    // The piece's end nearer the segment's start is upstream on a Positive lane, downstream on an Opposite.
    const Vector3 start = roadSegment->transform()->position();
    const bool beginIsNear = Vector3::Distance(beginPosition, start) <= Vector3::Distance(endPosition, start);
    const Vector3 side = roadSegment->transform()->right() * route->offset;
    const Vector3 nearPoint = (beginIsNear ? beginPosition : endPosition) + side;
    const Vector3 farPoint = (beginIsNear ? endPosition : beginPosition) + side;
    const bool positive = route->polarity == TrafficRoutePolarity::Positive;
    transform()->SetPosition(positive ? farPoint : nearPoint);
    transform()->LookAt(positive ? nearPoint : farPoint);

    const float length = Vector3::Distance(nearPoint, farPoint);
    preparedNodeCount = halfSize.z > 0.0f ? static_cast<int>(std::ceil(length / halfSize.z * 0.5f)) : 0;
    bool neighbours = false;
    for (size_t i = 0; i < nodes.size(); ++i) {
        TrafficTesterNode* node = nodes[i].get();
        if (!node)
            continue;
        node->gameObject()->SetActive(static_cast<int>(i) < preparedNodeCount);
        node->ResetStates();
        if (Vector3::Distance(node->transform()->position(), playerPosition) < scheme.minDistance)
            node->FakeMovingVehicleHit();
        if (i > 0 && node->gameObject()->activeSelf() && nodes[i - 1] &&
            nodes[i - 1]->gameObject()->activeSelf())
            neighbours = true;
    }
    if (!neighbours) {
        GoAway();
        return false;
    }
    prepareTime = engine::Time::fixedTime();
    preparedSegment = roadSegment;
    preparedRoute = route;
    return true;
}

void TrafficTester::GoAway() {
    transform()->SetPosition(awayPosition);
    for (const auto& node : nodes)
        if (node)
            node->gameObject()->SetActive(false);
}

void TrafficTester::FixedUpdate() {
    // Read the boxes once the physics has had two whole steps to report what they overlap (half a step
    // more in the comparison, so rounding of the clock cannot move the reading a step).
    if (prepareTime < 0.0f ||
        engine::Time::fixedTime() <= prepareTime + 2.5f * engine::Time::fixedDeltaTime())
        return;
    prepareTime = -1.0f;
    Finish();
}

void TrafficTester::Finish() {
    const int last = std::min(preparedNodeCount, static_cast<int>(nodes.size())) - 2;
    for (int k = last; k >= 0; --k) {
        const TrafficTesterNode* node = nodes[static_cast<size_t>(k)].get();
        const TrafficTesterNode* upstream = nodes[static_cast<size_t>(k) + 1].get();
        if (!node || !upstream || node->HitObstacle() || upstream->HitMovingVehicle())
            continue;
        const engine::Transform* box = node->transform();
        Vector3 position = box->position();
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(position, Vector3::down, hit, halfSize.y + 2.0f, 1 << Layers::Ground))
            position = hit.point();
        const engine::Quaternion rotation = engine::Quaternion::LookRotation(-box->forward());
        RoadSegment* segment = preparedSegment.get();
        TrafficRoute* route = preparedRoute.get();
        GoAway();
        OnPositionFound.Raise(position, rotation, segment, route);
        return;
    }
    GoAway();
    OnFailed.Raise();
}

}  // namespace game
