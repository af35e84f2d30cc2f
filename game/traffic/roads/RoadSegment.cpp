/*
 * Gives a road piece its direction and length and converts world positions into its frame, where z
 * runs along the piece and x to its right. Lanes and roads build their own measurements on these.
 */
#include "game/traffic/roads/RoadSegment.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "game/traffic/roads/Road.h"

namespace game {

void RoadSegment::Describe(engine::TypeBuilder<RoadSegment>& t) {
    // Segments measure themselves before their road adds the lengths up.
    t.ExecutionOrder(-120);
    engine::Field(t, "maxSpeed", &RoadSegment::maxSpeed);
    engine::Field(t, "previousSegment", &RoadSegment::previousSegment);
    engine::Field(t, "nextSegment", &RoadSegment::nextSegment);
    engine::Field(t, "endPoint", &RoadSegment::endPoint);
    engine::Field(t, "road", &RoadSegment::road);
    engine::Field(t, "beginTangent", &RoadSegment::beginTangent);
    engine::Field(t, "endTangent", &RoadSegment::endTangent);
}

void RoadSegment::Awake() {
    // The last segment has nothing to turn to and keeps its placed rotation, which also decides
    // where its local endPoint lies.
    if (nextSegment)
        transform()->LookAt(nextSegment->transform()->position());
    Length = engine::Vector3::Distance(transform()->position(), GetEndPosition());
}

engine::Vector3 RoadSegment::GetEndPosition() const {
    if (nextSegment)
        return nextSegment->transform()->position();
    return transform()->TransformPoint(endPoint);
}

engine::Vector3 RoadSegment::GetDistance(const engine::Vector3& position) const {
    return transform()->InverseTransformPoint(position);
}

engine::Vector3 RoadSegment::GetClosestPosition(const engine::Vector3& position) const {
    // The clamp keeps the point on the piece: with Length 20, z = -3 gives 0 and z = 26 gives 20.
    const float along = engine::Mathf::Clamp(GetDistance(position).z, 0.0f, Length);
    return transform()->position() + transform()->forward() * along;
}

}  // namespace game
