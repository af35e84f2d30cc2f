#include "engine/spline/SplineFollower.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"

namespace engine {

EnumNames<SplineEndBehaviour> DescribeEnum(SplineEndBehaviour) {
    return {{SplineEndBehaviour::Clamp, "Clamp"}, {SplineEndBehaviour::Loop, "Loop"}};
}

SplineFollower::SplineFollower(const SplineFollower& other)
    : MonoBehaviour(other),
      spline(other.spline),
      speed(other.speed),
      endBehaviour(other.endBehaviour),
      orientation(other.orientation),
      startDistance(other.startDistance) {}

void SplineFollower::Describe(TypeBuilder<SplineFollower>& t) {
    Field(t, "spline", &SplineFollower::spline);
    Field(t, "speed", &SplineFollower::speed);
    Field(t, "endBehaviour", &SplineFollower::endBehaviour);
    Field(t, "orientation", &SplineFollower::orientation);
    Field(t, "startDistance", &SplineFollower::startDistance);
}

void SplineFollower::SetSpline(Spline* route, float distance) {
    spline = route;
    SetDistance(distance);
}

void SplineFollower::SetDistance(float distance) {
    distance_ = distance;
    placed_ = true;
    Place();
}

float SplineFollower::Position() const {
    if (!spline)
        return 0.0f;
    const float length = spline->Length();
    return length > 0.0f ? sample_.distance / length : 0.0f;
}

bool SplineFollower::AtEnd() const {
    return spline && endBehaviour == SplineEndBehaviour::Clamp && !spline->closed &&
           sample_.segment == spline->SegmentCount() - 1 && sample_.segmentT >= 1.0f;
}

void SplineFollower::Start() {
    // Code that placed the follower before its first frame keeps that place.
    if (spline && !placed_)
        SetDistance(startDistance);
}

void SplineFollower::Update() {
    if (!spline)
        return;
    const float length = spline->Length();
    float next = distance_ + speed * Time::deltaTime();
    if (endBehaviour == SplineEndBehaviour::Loop || spline->closed)
        next = length > 0.0f ? Mathf::Repeat(next, length) : 0.0f;
    else
        next = Mathf::Clamp(next, 0.0f, length);
    distance_ = next;
    Place();
}

void SplineFollower::Place() {
    if (!spline) {
        sample_ = SplineSample();
        return;
    }
    sample_ = spline->SampleAtDistance(distance_);
    if (orientation)
        transform()->SetPositionAndRotation(sample_.position, sample_.rotation);
    else
        transform()->SetPosition(sample_.position);
}

}  // namespace engine
