// SplineFollower: moves its object along a spline at `speed` metres per second, each frame on game time.
// At the end of the route it stops there (Clamp) or starts over (Loop; on a closed spline it simply goes
// round). With `orientation` the object also turns along the route, with the route's roll. The follower
// reads out where it is: the current segment, the position within it and along the whole route (0..1).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/EnumNames.h"
#include "engine/spline/Spline.h"

namespace engine {

enum class SplineEndBehaviour { Clamp = 0, Loop = 1 };
EnumNames<SplineEndBehaviour> DescribeEnum(SplineEndBehaviour);

class SplineFollower : public MonoBehaviour {
public:
    SplineFollower() = default;
    // A copy keeps the settings and starts afresh.
    SplineFollower(const SplineFollower& other);

    // Editor-set
    Ref<Spline> spline;
    float speed = 10.0f;
    SplineEndBehaviour endBehaviour = SplineEndBehaviour::Clamp;
    bool orientation = true;
    float startDistance = 0.0f;  // metres along the route where the follower starts, unless code sets it

    // Follows another route from its start (or none), placing the object there at once.
    void SetSpline(Spline* route, float distance = 0.0f);
    // Jumps to a distance along the route and places the object there.
    void SetDistance(float distance);

    float distance() const { return distance_; }
    // 0..1 along the whole route; 0 without one.
    float Position() const;
    // The segment the follower is on, -1 without a route.
    int CurrentSegment() const { return sample_.segment; }
    // 0..1 within the current segment.
    float SegmentPosition() const { return sample_.segmentT; }
    const SplineSample& sample() const { return sample_; }
    // True once a clamped follower has reached the end of its route.
    bool AtEnd() const;

    void Start() override;
    void Update() override;

    static void Describe(TypeBuilder<SplineFollower>& t);

private:
    void Place();

    // Runtime state
    float distance_ = 0.0f;
    bool placed_ = false;
    SplineSample sample_;
};

}  // namespace engine
