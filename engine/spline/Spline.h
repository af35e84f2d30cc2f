// Spline: a smooth route through control points (centripetal Catmull-Rom, so it never loops or overshoots
// between unevenly spaced points), in the local space of its object. Segment i runs from control point i
// to i + 1; a closed spline has one more segment, from the last point back to the first. Queries are in
// world space and by distance along the route (metres) or by normalised position (0 at the start, 1 at
// the end, proportional to distance), so a follower at constant speed moves at constant speed.
//
// Each control point carries a roll (degrees about the route, which tilts the orientation there) and user
// values, which game code reads interpolated within a segment (for example a pitch or a speed factor).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct SplineControlPoint {
    Vector3 position;  // in the spline object's local space
    float roll = 0.0f;
    std::vector<Vector4> userValues;

    static void Describe(TypeBuilder<SplineControlPoint>& t);
};

// Where a distance along a spline lands.
struct SplineSample {
    int segment = -1;       // -1 on a spline without segments
    float segmentT = 0.0f;  // 0..1 within the segment, by distance
    float distance = 0.0f;  // metres from the start, within 0..Length
    Vector3 position;
    Vector3 tangent = Vector3::forward;  // unit direction of travel
    Quaternion rotation = Quaternion::identity;
};

class Spline : public Component {
public:
    Spline() = default;
    // A copy keeps the route and measures itself again.
    Spline(const Spline& other);

    // Editor-set
    std::vector<SplineControlPoint> controlPoints;
    bool closed = false;

    // Replaces the control points. Code that edits `controlPoints` in place calls Changed afterwards.
    void SetControlPoints(std::vector<SplineControlPoint> points);
    void Changed() { measured_ = false; }

    int SegmentCount() const;
    float Length() const;
    float SegmentLength(int segment) const;
    float SegmentStartDistance(int segment) const;

    // Distances outside 0..Length clamp to the ends; on a closed spline they wrap around.
    SplineSample SampleAtDistance(float distance) const;
    // By normalised position 0..1 (clamped, or wrapped on a closed spline).
    SplineSample Sample(float t) const;
    Vector3 GetPosition(float t) const { return Sample(t).position; }
    Vector3 GetTangent(float t) const { return Sample(t).tangent; }
    Quaternion GetRotation(float t) const { return Sample(t).rotation; }

    // A control point's world position, and the orientation of the route through it.
    Vector3 ControlPointPosition(int index) const;
    Quaternion ControlPointRotation(int index) const;

    // User value `index` interpolated within the sample's segment; a point without that value counts as
    // zero.
    Vector4 GetUserValue(int index, const SplineSample& sample) const;

    static void Describe(TypeBuilder<Spline>& t);

private:
    void Measure() const;
    Vector3 CurvePoint(int segment, float u) const;
    Vector3 CurveTangent(int segment, float u) const;
    // Curve parameter within a segment for a distance into it.
    float ParameterAt(int segment, float distanceInSegment) const;
    SplineSample MakeSample(int segment, float segmentT, float u, float distance) const;
    int Wrap(int index) const;

    // Runtime state: world points and per-segment arc-length tables, rebuilt when the points or the
    // object's world pose change.
    mutable bool measured_ = false;
    mutable unsigned long long measuredPose_ = 0;
    mutable std::vector<Vector3> world_;
    mutable std::vector<float> segmentStart_;  // SegmentCount() + 1 cumulative distances
    mutable std::vector<float> arcLength_;     // kSamples + 1 per segment, cumulative within it
    mutable Vector3 up_ = Vector3::up;
};

}  // namespace engine
