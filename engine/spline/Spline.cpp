#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Arc-length samples per segment: enough that a follower's speed stays within a fraction of a percent
// on the bends a route has.
constexpr int kSamples = 32;
// Smallest knot step, so that coincident control points give a still segment instead of a division by 0.
constexpr float kMinKnotStep = 1e-4f;

float KnotStep(const Vector3& a, const Vector3& b) {
    return std::max(std::sqrt(Vector3::Distance(a, b)), kMinKnotStep);
}

Vector3 Blend(const Vector3& a, float ta, const Vector3& b, float tb, float t) {
    return a * ((tb - t) / (tb - ta)) + b * ((t - ta) / (tb - ta));
}

// Centripetal Catmull-Rom between p1 and p2 (Barry and Goldman's pyramid), u in 0..1.
Vector3 CentripetalPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                         float u) {
    const float t0 = 0.0f;
    const float t1 = t0 + KnotStep(p0, p1);
    const float t2 = t1 + KnotStep(p1, p2);
    const float t3 = t2 + KnotStep(p2, p3);
    const float t = t1 + (t2 - t1) * u;
    const Vector3 a1 = Blend(p0, t0, p1, t1, t);
    const Vector3 a2 = Blend(p1, t1, p2, t2, t);
    const Vector3 a3 = Blend(p2, t2, p3, t3, t);
    const Vector3 b1 = Blend(a1, t0, a2, t2, t);
    const Vector3 b2 = Blend(a2, t1, a3, t3, t);
    return Blend(b1, t1, b2, t2, t);
}

Vector4 UserValue(const SplineControlPoint& point, int index) {
    return index >= 0 && index < static_cast<int>(point.userValues.size()) ? point.userValues[index]
                                                                           : Vector4();
}

}  // namespace

void SplineControlPoint::Describe(TypeBuilder<SplineControlPoint>& t) {
    Field(t, "position", &SplineControlPoint::position);
    Field(t, "roll", &SplineControlPoint::roll);
    Field(t, "userValues", &SplineControlPoint::userValues);
}

Spline::Spline(const Spline& other)
    : Component(other), controlPoints(other.controlPoints), closed(other.closed) {}

void Spline::Describe(TypeBuilder<Spline>& t) {
    Field(t, "controlPoints", &Spline::controlPoints);
    Field(t, "closed", &Spline::closed);
}

void Spline::SetControlPoints(std::vector<SplineControlPoint> points) {
    controlPoints = std::move(points);
    Changed();
}

int Spline::SegmentCount() const {
    const int points = static_cast<int>(controlPoints.size());
    if (points < 2)
        return 0;
    return closed ? points : points - 1;
}

int Spline::Wrap(int index) const {
    const int points = static_cast<int>(controlPoints.size());
    return ((index % points) + points) % points;
}

void Spline::Measure() const {
    const Transform* t = transform();
    const unsigned long long pose = t ? t->poseVersion() : 0;
    if (measured_ && pose == measuredPose_ && world_.size() == controlPoints.size())
        return;
    measured_ = true;
    measuredPose_ = pose;
    world_.clear();
    for (const SplineControlPoint& point : controlPoints)
        world_.push_back(t ? t->TransformPoint(point.position) : point.position);
    up_ = t ? t->up() : Vector3::up;

    const int segments = SegmentCount();
    segmentStart_.assign(segments + 1, 0.0f);
    arcLength_.assign(static_cast<size_t>(segments) * (kSamples + 1), 0.0f);
    for (int s = 0; s < segments; ++s) {
        float* arc = &arcLength_[static_cast<size_t>(s) * (kSamples + 1)];
        Vector3 previous = CurvePoint(s, 0.0f);
        for (int k = 1; k <= kSamples; ++k) {
            const Vector3 p = CurvePoint(s, static_cast<float>(k) / kSamples);
            arc[k] = arc[k - 1] + Vector3::Distance(previous, p);
            previous = p;
        }
        segmentStart_[s + 1] = segmentStart_[s] + arc[kSamples];
    }
}

Vector3 Spline::CurvePoint(int segment, float u) const {
    const int segments = SegmentCount();
    const Vector3& p1 = world_[segment];
    const Vector3& p2 = world_[Wrap(segment + 1)];
    // The open ends continue straight: a mirrored neighbour gives no bend at the first and last point.
    const Vector3 p0 = closed || segment > 0 ? world_[Wrap(segment - 1)] : p1 * 2.0f - p2;
    const Vector3 p3 = closed || segment < segments - 1 ? world_[Wrap(segment + 2)] : p2 * 2.0f - p1;
    return CentripetalPoint(p0, p1, p2, p3, u);
}

Vector3 Spline::CurveTangent(int segment, float u) const {
    constexpr float h = 1e-3f;
    const Vector3 d = CurvePoint(segment, std::min(u + h, 1.0f)) - CurvePoint(segment, std::max(u - h, 0.0f));
    if (d.sqrMagnitude() > 1e-12f)
        return d.normalized();
    const Vector3 chord = world_[Wrap(segment + 1)] - world_[segment];
    if (chord.sqrMagnitude() > 1e-12f)
        return chord.normalized();
    return transform() ? transform()->forward() : Vector3::forward;
}

float Spline::Length() const {
    Measure();
    return segmentStart_.empty() ? 0.0f : segmentStart_.back();
}

float Spline::SegmentLength(int segment) const {
    Measure();
    if (segment < 0 || segment >= SegmentCount())
        return 0.0f;
    return segmentStart_[segment + 1] - segmentStart_[segment];
}

float Spline::SegmentStartDistance(int segment) const {
    Measure();
    if (segmentStart_.empty())
        return 0.0f;
    return segmentStart_[std::clamp(segment, 0, SegmentCount())];
}

float Spline::ParameterAt(int segment, float distanceInSegment) const {
    const float* arc = &arcLength_[static_cast<size_t>(segment) * (kSamples + 1)];
    if (arc[kSamples] <= 0.0f)
        return 0.0f;
    const float* next = std::upper_bound(arc + 1, arc + kSamples + 1, distanceInSegment);
    const int k = std::min(static_cast<int>(next - arc), kSamples) - 1;
    const float span = arc[k + 1] - arc[k];
    const float fraction = span > 0.0f ? Mathf::Clamp01((distanceInSegment - arc[k]) / span) : 0.0f;
    return (static_cast<float>(k) + fraction) / kSamples;
}

SplineSample Spline::MakeSample(int segment, float segmentT, float u, float distance) const {
    SplineSample sample;
    sample.segment = segment;
    sample.segmentT = segmentT;
    sample.distance = distance;
    sample.position = CurvePoint(segment, u);
    sample.tangent = CurveTangent(segment, u);
    const float roll =
        Mathf::Lerp(controlPoints[segment].roll, controlPoints[Wrap(segment + 1)].roll, segmentT);
    sample.rotation =
        Quaternion::AngleAxis(roll, sample.tangent) * Quaternion::LookRotation(sample.tangent, up_);
    return sample;
}

SplineSample Spline::SampleAtDistance(float distance) const {
    Measure();
    const int segments = SegmentCount();
    if (segments == 0) {
        SplineSample sample;
        if (!world_.empty())
            sample.position = world_.front();
        else if (transform())
            sample.position = transform()->position();
        return sample;
    }
    const float length = segmentStart_.back();
    distance = closed && length > 0.0f ? Mathf::Repeat(distance, length) : std::clamp(distance, 0.0f, length);
    const auto next = std::upper_bound(segmentStart_.begin() + 1, segmentStart_.end(), distance);
    const int segment = std::min(static_cast<int>(next - segmentStart_.begin()), segments) - 1;
    const float into = distance - segmentStart_[segment];
    const float segmentLength = segmentStart_[segment + 1] - segmentStart_[segment];
    const float segmentT = segmentLength > 0.0f ? Mathf::Clamp01(into / segmentLength) : 1.0f;
    return MakeSample(segment, segmentT, ParameterAt(segment, into), distance);
}

SplineSample Spline::Sample(float t) const {
    return SampleAtDistance(t * Length());
}

Vector3 Spline::ControlPointPosition(int index) const {
    Measure();
    if (world_.empty())
        return transform() ? transform()->position() : Vector3::zero;
    return world_[std::clamp(index, 0, static_cast<int>(world_.size()) - 1)];
}

Quaternion Spline::ControlPointRotation(int index) const {
    Measure();
    const int segments = SegmentCount();
    if (segments == 0)
        return transform() ? transform()->rotation() : Quaternion::identity;
    index = std::clamp(index, 0, static_cast<int>(controlPoints.size()) - 1);
    if (index < segments)
        return MakeSample(index, 0.0f, 0.0f, segmentStart_[index]).rotation;
    return MakeSample(segments - 1, 1.0f, 1.0f, segmentStart_.back()).rotation;
}

Vector4 Spline::GetUserValue(int index, const SplineSample& sample) const {
    if (sample.segment < 0 || sample.segment >= SegmentCount())
        return controlPoints.empty() ? Vector4() : UserValue(controlPoints.front(), index);
    const Vector4 a = UserValue(controlPoints[sample.segment], index);
    const Vector4 b = UserValue(controlPoints[Wrap(sample.segment + 1)], index);
    return a + (b - a) * sample.segmentT;
}

}  // namespace engine
