// RoadSegment: one straight piece of a road. Its object's position is the segment's start and its forward
// axis points to its end: the next segment's position, or `endPoint` (local) at the road's end. Lanes lie
// at an offset along the segment's right axis.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

class Road;

class RoadSegment : public engine::MonoBehaviour {
public:
    // Editor drawing height.
    static constexpr float GizmosYOffset = 0.1f;

    float maxSpeed = 14.0f;
    engine::Ref<RoadSegment> previousSegment;
    engine::Ref<RoadSegment> nextSegment;
    // The end position in the segment's frame when there is no next segment.
    engine::Vector3 endPoint = engine::Vector3::zero;
    engine::Ref<Road> road;
    // How far a lane's start and end points move back along the segment per metre of lane offset.
    float beginTangent = 0.0f;
    float endTangent = 0.0f;

    // Runtime state: lengths in metres, set when the segment and its road are created.
    float Length = 0.0f;
    float PreviousLength = 0.0f;
    float NextLength = 0.0f;

    // Turns toward the next segment and measures the length.
    void Awake() override;

    engine::Vector3 GetEndPosition() const;
    // The position in the segment's frame.
    engine::Vector3 GetDistance(const engine::Vector3& position) const;
    // The nearest point on the segment's axis.
    engine::Vector3 GetClosestPosition(const engine::Vector3& position) const;

    static void Describe(engine::TypeBuilder<RoadSegment>& t);
};

}  // namespace game
