// Routes through control points: length and sampling by distance and by normalised position, segments,
// closed circuits, world space, roll, user values, degenerate routes, and a route read from data.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineTypes.h"
#include "tests/support/ContentTest.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    EXPECT_LT(Vector3::Distance(a, b), tolerance)
        << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

class SplineTest : public test_support::ContentTest {
protected:
    SplineTest() { RegisterSplineTypes(); }

    Spline* MakeSpline(std::vector<Vector3> points, bool closed = false) {
        auto* spline = Make("Route")->AddComponent<Spline>();
        std::vector<SplineControlPoint> controlPoints;
        for (const Vector3& p : points)
            controlPoints.push_back({p, 0.0f, {}});
        spline->SetControlPoints(std::move(controlPoints));
        spline->closed = closed;
        return spline;
    }
};

TEST_F(SplineTest, AStraightRouteIsSampledByDistanceAndClampsAtItsEnds) {
    // Uneven spacing: segment 0 is 10 m, segment 1 is 30 m.
    Spline* spline = MakeSpline({{0, 0, 0}, {10, 0, 0}, {40, 0, 0}});
    ASSERT_EQ(spline->SegmentCount(), 2);
    EXPECT_NEAR(spline->Length(), 40.0f, 1e-3f);
    EXPECT_NEAR(spline->SegmentLength(1), 30.0f, 1e-3f);
    EXPECT_NEAR(spline->SegmentStartDistance(1), 10.0f, 1e-3f);

    const struct {
        float distance;
        float x;
        int segment;
        float segmentT;
    } cases[] = {{0, 0, 0, 0},   {5, 5, 0, 0.5f}, {10, 10, 1, 0}, {25, 25, 1, 0.5f},
                 {40, 40, 1, 1}, {-3, 0, 0, 0},   {55, 40, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        const SplineSample s = spline->SampleAtDistance(c.distance);
        ExpectNear(s.position, {c.x, 0, 0});
        EXPECT_EQ(s.segment, c.segment);
        EXPECT_NEAR(s.segmentT, c.segmentT, 1e-3f);
        ExpectNear(s.tangent, Vector3::right);
    }
    // Normalised position is proportional to distance, not to the control points.
    ExpectNear(spline->GetPosition(0.5f), {20, 0, 0});
    ExpectNear(spline->GetRotation(0.5f) * Vector3::forward, Vector3::right);
}

TEST_F(SplineTest, UnevenPointsNeitherOvershootNorDoubleBack) {
    // A tight pair beside a long gap, all on a line: a uniform curve would swing back and forth here.
    Spline* spline = MakeSpline({{0, 0, 0}, {1, 0, 0}, {60, 0, 0}, {61, 0, 0}});
    EXPECT_NEAR(spline->Length(), 61.0f, 1e-2f);
    float previousX = 0.0f;
    for (int i = 0; i <= 200; ++i) {
        const Vector3 p = spline->GetPosition(i / 200.0f);
        EXPECT_GE(p.x, previousX - 1e-3f) << i;
        EXPECT_LE(p.x, 61.0f + 1e-3f) << i;
        EXPECT_NEAR(p.y, 0.0f, 1e-4f);
        previousX = p.x;
    }
}

TEST_F(SplineTest, EqualDistancesAreEqualStepsOnABend) {
    Spline* spline = MakeSpline({{0, 0, 0}, {30, 0, 0}, {40, 10, 20}, {40, 30, 60}, {0, 30, 80}});
    const float length = spline->Length();
    const float step = length / 200.0f;
    for (int i = 0; i < 200; ++i) {
        const float chord = Vector3::Distance(spline->SampleAtDistance(i * step).position,
                                              spline->SampleAtDistance((i + 1) * step).position);
        EXPECT_NEAR(chord, step, step * 0.01f) << "step " << i;
    }
    // The route passes through every control point, at the start of its segment.
    for (int i = 0; i < spline->SegmentCount(); ++i)
        ExpectNear(spline->SampleAtDistance(spline->SegmentStartDistance(i)).position,
                   spline->ControlPointPosition(i));
    ExpectNear(spline->SampleAtDistance(length).position, spline->ControlPointPosition(4));
}

TEST_F(SplineTest, AClosedCircuitGoesRoundAndWraps) {
    Spline* spline = MakeSpline({{0, 0, 0}, {50, 0, 0}, {50, 0, 50}, {0, 0, 50}}, true);
    ASSERT_EQ(spline->SegmentCount(), 4);
    const float length = spline->Length();
    // Rounded corners: longer than the circle through the corners would be short, shorter than a detour.
    EXPECT_GT(length, 180.0f);
    EXPECT_LT(length, 230.0f);
    EXPECT_EQ(spline->SampleAtDistance(spline->SegmentStartDistance(3) + 1.0f).segment, 3);
    ExpectNear(spline->SampleAtDistance(length + 10.0f).position, spline->SampleAtDistance(10.0f).position);
    ExpectNear(spline->SampleAtDistance(-10.0f).position, spline->SampleAtDistance(length - 10.0f).position);
    // The closing segment meets the start smoothly.
    const Vector3 before = spline->SampleAtDistance(length - 0.01f).tangent;
    const Vector3 after = spline->SampleAtDistance(0.01f).tangent;
    EXPECT_LT(Vector3::Angle(before, after), 2.0f);
}

TEST_F(SplineTest, TheRouteFollowsItsObjectAndItsEdits) {
    Spline* spline = MakeSpline({{0, 0, 0}, {0, 0, 10}});
    spline->transform()->SetPosition({100, 5, 0});
    spline->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    ExpectNear(spline->GetPosition(1.0f), {110, 5, 0});
    ExpectNear(spline->GetTangent(0.5f), Vector3::right);
    EXPECT_NEAR(spline->Length(), 10.0f, 1e-3f);

    spline->transform()->SetPosition({0, 0, 0});  // moved after a query
    ExpectNear(spline->GetPosition(1.0f), {10, 0, 0});

    spline->controlPoints[1].position = {0, 0, 20};
    spline->Changed();
    EXPECT_NEAR(spline->Length(), 20.0f, 1e-3f);
}

TEST_F(SplineTest, RollTiltsTheOrientationAndUserValuesBlendWithinASegment) {
    Spline* spline = MakeSpline({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
    spline->controlPoints[0].roll = 0.0f;
    spline->controlPoints[1].roll = 90.0f;
    spline->controlPoints[0].userValues = {{10, 0, 0, 0}, {0, 0, 1, 0}};
    spline->controlPoints[1].userValues = {{20, 0, 0, 0}};  // no value 1: counts as zero
    spline->controlPoints[2].userValues = {{40, 0, 0, 0}, {0, 0, 2, 0}};
    spline->Changed();

    const SplineSample quarter = spline->SampleAtDistance(2.5f);
    EXPECT_NEAR(spline->GetUserValue(0, quarter).x, 12.5f, 1e-3f);
    EXPECT_NEAR(spline->GetUserValue(1, quarter).z, 0.75f, 1e-3f);
    EXPECT_EQ(spline->GetUserValue(7, quarter), Vector4());
    EXPECT_NEAR(spline->GetUserValue(0, spline->SampleAtDistance(15.0f)).x, 30.0f, 1e-3f);

    const Vector3 levelUp = spline->ControlPointRotation(0) * Vector3::up;
    const Vector3 rolledUp = spline->ControlPointRotation(1) * Vector3::up;
    ExpectNear(levelUp, Vector3::up);
    ExpectNear(rolledUp, Vector3::left);  // positive roll banks left, as Euler's z does
    ExpectNear(spline->ControlPointRotation(1) * Vector3::forward, Vector3::forward);
    EXPECT_NEAR(Vector3::Angle(spline->SampleAtDistance(5.0f).rotation * Vector3::up, Vector3::up), 45.0f,
                0.5f);
}

TEST_F(SplineTest, RoutesWithoutSegmentsAnswerSafely) {
    Spline* empty = MakeSpline({});
    empty->transform()->SetPosition({3, 4, 5});
    EXPECT_EQ(empty->SegmentCount(), 0);
    EXPECT_EQ(empty->Length(), 0.0f);
    EXPECT_EQ(empty->Sample(0.5f).segment, -1);
    ExpectNear(empty->GetPosition(0.5f), {3, 4, 5});
    EXPECT_EQ(empty->GetUserValue(0, empty->Sample(0.5f)), Vector4());

    Spline* single = MakeSpline({{1, 2, 3}});
    EXPECT_EQ(single->SegmentCount(), 0);
    ExpectNear(single->GetPosition(1.0f), {1, 2, 3});

    // Coincident points give a still segment, never NaN.
    Spline* stacked = MakeSpline({{0, 0, 0}, {0, 0, 0}, {0, 0, 10}});
    EXPECT_NEAR(stacked->Length(), 10.0f, 1e-3f);
    for (float d : {0.0f, 0.0001f, 5.0f, 10.0f}) {
        const SplineSample s = stacked->SampleAtDistance(d);
        EXPECT_FALSE(std::isnan(s.position.x) || std::isnan(s.tangent.z) || std::isnan(s.rotation.w)) << d;
    }
}

TEST_F(SplineTest, ARouteIsReadFromData) {
    Write("Templates/Circuit.json", R"({"root": {"name": "Circuit", "components": [
        {"type": "engine::Spline", "fields": {"closed": true, "controlPoints": [
            {"position": [0, 50, 0], "roll": 10, "userValues": [[1, 2, 3, 4]]},
            {"position": [40, 50, 0]}, {"position": [40, 50, 40]}]}}]}})");
    GameObject* source = library.LoadTemplate("Circuit");
    ASSERT_NE(source, nullptr) << Errors();
    auto* spline = Instantiate(source)->GetComponent<Spline>();
    ASSERT_NE(spline, nullptr);
    EXPECT_TRUE(spline->closed);
    ASSERT_EQ(spline->controlPoints.size(), 3u);
    EXPECT_EQ(spline->controlPoints[0].roll, 10.0f);
    EXPECT_EQ(spline->controlPoints[0].userValues.at(0), Vector4(1, 2, 3, 4));
    EXPECT_EQ(spline->SegmentCount(), 3);
    ExpectNear(spline->ControlPointPosition(2), {40, 50, 40});
}

}  // namespace
