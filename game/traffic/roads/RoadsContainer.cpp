/*
 * Collects the roads at start-up and searches them for a lane spot far enough from a given
 * position. The search draws a road at random, walks it from its first segment and draws a lane at
 * the first segment that is far enough.
 */
#include "game/traffic/roads/RoadsContainer.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/traffic/roads/Road.h"
#include "game/traffic/roads/RoadSegment.h"
#include "game/traffic/roads/TrafficRoute.h"

namespace game {

using engine::Vector3;

void RoadsContainer::Describe(engine::TypeBuilder<RoadsContainer>& t) {
    // After the roads have measured themselves.
    t.ExecutionOrder(-100);
}

void RoadsContainer::Awake() {
    roads.clear();
    for (Road* road : gameObject()->GetComponentsInChildren<Road>(false))
        roads.emplace_back(road);
}

bool RoadsContainer::GetCarInFirePosition(const Vector3& playerPosition, float minDistance,
                                          RoadSegment*& segment, TrafficRoute*& route, Vector3& position,
                                          engine::Quaternion& rotation) const {
    // The results are reset first and written again only on success, so a failed search leaves
    // them empty.
    segment = nullptr;
    route = nullptr;
    position = Vector3::zero;
    rotation = engine::Quaternion::identity;
    if (roads.empty())
        return false;
    // A road that is missing, has no lanes or lies too close uses up an attempt, and the same road
    // can be drawn twice, so false does not prove that no spot exists.
    for (int attempt = 0; attempt < CarInFireAttempts; ++attempt) {
        const Road* road =
            roads[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(roads.size())))].get();
        // A road without lanes has no spot to give.
        if (!road || road->routes.empty())
            continue;
        int steps = 0;
        for (RoadSegment* s = road->firstRoadSegment.get(); s && steps < Road::MaxSegments;
             s = s->nextSegment.get(), ++steps) {
            const Vector3 middle = (s->transform()->position() + s->GetEndPosition()) / 2.0f;
            if (Vector3::Distance(middle, playerPosition) <= minDistance)
                continue;
            const auto& lane = road->routes[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(road->routes.size())))];
            // An empty lane entry gives up this road and goes on to the next attempt.
            if (!lane)
                break;
            segment = s;
            route = lane.get();
            const engine::Transform* t = s->transform();
            if (lane->polarity == TrafficRoutePolarity::Positive) {
                rotation = t->rotation();
            } else {
                // Traffic on an opposite lane runs against the segment's forward axis, so the car
                // is turned by half a circle.
                const Vector3 euler = t->eulerAngles();
                rotation = engine::Quaternion::Euler(euler.x, euler.y + 180.0f, euler.z);
            }
            // The offset is along the segment's right axis for both polarities, so it is not
            // mirrored with the rotation.
            position = middle + t->right() * lane->offset;
            return true;
        }
    }
    return false;
}

}  // namespace game
