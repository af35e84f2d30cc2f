// Following a route: speed on game time, clamping or looping at the end, what the follower reads out,
// turning along the route, and a follower and its route copied together from a template.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplineTypes.h"
#include "tests/support/ContentTest.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-2f) {
    EXPECT_LT(Vector3::Distance(a, b), tolerance)
        << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

class SplineFollowerTest : public test_support::ContentTest {
protected:
    SplineFollowerTest() {
        RegisterSplineTypes();
        route = Make("Route")->AddComponent<Spline>();
        route->SetControlPoints({{{0, 10, 0}, 0, {}}, {{0, 10, 20}, 0, {}}, {{20, 10, 20}, 0, {}}});
        follower = Make("Plane")->AddComponent<SplineFollower>();
        follower->speed = 10.0f;
    }

    Spline* route = nullptr;
    SplineFollower* follower = nullptr;
};

TEST_F(SplineFollowerTest, AClampedFollowerMovesAtItsSpeedAndStopsAtTheEnd) {
    follower->SetSpline(route);
    ExpectNear(follower->transform()->position(), {0, 10, 0});  // placed at the start at once
    EXPECT_EQ(follower->CurrentSegment(), 0);

    Step(0.1f, 10);  // 10 m: the first control point's segment is 20 m long
    EXPECT_NEAR(follower->distance(), 10.0f, 1e-3f);
    EXPECT_EQ(follower->CurrentSegment(), 0);
    EXPECT_NEAR(follower->SegmentPosition(), 0.5f, 0.02f);
    ExpectNear(follower->transform()->position(), route->SampleAtDistance(10.0f).position);
    // It faces along the route.
    ExpectNear(follower->transform()->forward(), route->SampleAtDistance(10.0f).tangent);
    EXPECT_FALSE(follower->AtEnd());

    Step(0.1f, 100);
    EXPECT_TRUE(follower->AtEnd());
    EXPECT_EQ(follower->CurrentSegment(), 1);
    EXPECT_EQ(follower->SegmentPosition(), 1.0f);
    EXPECT_NEAR(follower->Position(), 1.0f, 1e-5f);
    ExpectNear(follower->transform()->position(), {20, 10, 20});
}

TEST_F(SplineFollowerTest, ALoopingFollowerStartsOverAndADisabledOneWaits) {
    follower->endBehaviour = SplineEndBehaviour::Loop;
    follower->SetSpline(route);
    const float length = route->Length();
    follower->SetDistance(length - 2.0f);
    Step(0.1f, 5);  // 5 m on: 3 m past the end
    EXPECT_NEAR(follower->distance(), 3.0f, 1e-3f);
    EXPECT_EQ(follower->CurrentSegment(), 0);
    EXPECT_FALSE(follower->AtEnd());

    follower->SetEnabled(false);
    Step(0.1f, 5);
    EXPECT_NEAR(follower->distance(), 3.0f, 1e-3f);
}

TEST_F(SplineFollowerTest, WithoutOrientationOnlyThePositionFollows) {
    follower->orientation = false;
    follower->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    follower->SetSpline(route);
    Step(0.1f, 5);
    ExpectNear(follower->transform()->forward(), Vector3::back);
    ExpectNear(follower->transform()->position(), route->SampleAtDistance(5.0f).position);
}

TEST_F(SplineFollowerTest, ATemplateFollowerRidesItsOwnCopyOfTheRoute) {
    Write("Templates/Flyby.json", R"({"root": {"name": "Flyby", "children": [
        {"name": "Route", "components": [{"type": "engine::Spline", "fields": {"controlPoints": [
            {"position": [0, 0, 0]}, {"position": [0, 0, 100]}]}}]},
        {"name": "Plane", "components": [{"type": "engine::SplineFollower", "fields": {
            "spline": {"path": "Flyby/Route"}, "speed": 20, "endBehaviour": "Loop", "orientation": false,
            "startDistance": 30}}]}]}})");
    GameObject* source = library.LoadTemplate("Flyby");
    ASSERT_NE(source, nullptr) << Errors();
    GameObject* copy = Instantiate(source);
    copy->transform()->SetPosition({500, 0, 0});
    auto* plane = copy->transform()->Find("Plane")->GetComponent<SplineFollower>();
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->spline.get(), copy->transform()->Find("Route")->GetComponent<Spline>());
    EXPECT_EQ(plane->endBehaviour, SplineEndBehaviour::Loop);
    Step(0.1f, 5);  // starts 30 m in, then 10 m on
    ExpectNear(plane->transform()->position(), {500, 0, 40});
}

}  // namespace
