#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "TestHelpers.h"

namespace engine {
namespace {

// Rotations worked out by hand from the rotation matrices about each axis.
TEST(QuaternionConventions, RotatesPointsLikeTheAxisMatrices) {
    struct Case {
        Quaternion rotation;
        Vector3 point;
        Vector3 expected;
    };
    const Case cases[] = {
        {Quaternion::AngleAxis(90, Vector3::up), {1, 0, 0}, {0, 0, -1}},
        {Quaternion::AngleAxis(90, Vector3::up), {0, 0, 1}, {1, 0, 0}},
        {Quaternion::AngleAxis(90, {0, 5, 0}), {0, 0, 1}, {1, 0, 0}},
        {Quaternion::Euler(90, 0, 0), {0, 0, 1}, {0, -1, 0}},
        {Quaternion::Euler(0, 0, 90), {1, 0, 0}, {0, 1, 0}},
        {Quaternion::Euler(0, 90, 0), Vector3::forward, Vector3::right},
        {Quaternion::Euler(0, -90, 0), Vector3::forward, Vector3::left},
        // z first, then x, then y: (1,0,0) -> z90 -> (0,1,0) -> x90 -> (0,0,1) -> y90 -> (1,0,0);
        // (0,1,0) -> z90 -> (-1,0,0) -> x90 unchanged -> y90 -> (0,0,1).
        {Quaternion::Euler(90, 90, 90), {1, 0, 0}, {1, 0, 0}},
        {Quaternion::Euler(90, 90, 90), {0, 1, 0}, {0, 0, 1}},
        {Quaternion::identity, {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        ExpectNear(c.expected, c.rotation * c.point);
    }
}

TEST(QuaternionConventions, ProductAppliesTheRightFactorFirst) {
    const Quaternion yaw = Quaternion::Euler(0, 90, 0);
    const Quaternion pitch = Quaternion::Euler(90, 0, 0);
    // pitch first: forward -> down, which the yaw keeps.
    ExpectNear(Vector3::down, (yaw * pitch) * Vector3::forward);
    // yaw first: forward -> right, which the pitch keeps.
    ExpectNear(Vector3::right, (pitch * yaw) * Vector3::forward);
    ExpectSameRotation(
        Quaternion::Euler(0, 30, 0) * Quaternion::Euler(40, 0, 0) * Quaternion::Euler(0, 0, 50),
        Quaternion::Euler(40, 30, 50));
}

TEST(QuaternionConventions, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},         {{30, 45, 60}, {30, 45, 60}},     {{0, -90, 0}, {0, 270, 0}},
        {{-30, 0, 0}, {330, 0, 0}},     {{0, 0, -10}, {0, 0, 350}},       {{120, 0, 0}, {60, 180, 180}},
        {{0, 450, 0}, {0, 90, 0}},      {{10, 200, 300}, {10, 200, 300}}, {{80, 10, 20}, {80, 10, 20}},
        {{-80, 350, 5}, {280, 350, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler(" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")");
        ExpectNear(c.out, Quaternion::Euler(c.in).eulerAngles(), 2e-3f);
    }
}

TEST(QuaternionConventions, EulerAnglesRebuildTheRotationEverywhere) {
    for (float x = -180; x <= 180; x += 22.5f) {
        for (float y = -180; y <= 180; y += 45) {
            for (float z = -180; z <= 180; z += 60) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 e = q.eulerAngles();
                SCOPED_TRACE(testing::Message() << x << ", " << y << ", " << z);
                for (int i = 0; i < 3; ++i) {
                    EXPECT_GE(e[i], 0.0f);
                    EXPECT_LT(e[i], 360.0f);
                }
                ExpectSameRotation(q, Quaternion::Euler(e));
            }
        }
    }
}

TEST(QuaternionConventions, StraightUpOrDownPutsTheTurnInYaw) {
    const Vector3 down = Quaternion::Euler(90, 30, 0).eulerAngles();
    ExpectNear({90, 30, 0}, down, 1e-2f);
    const Vector3 up = Quaternion::Euler(-90, 30, 0).eulerAngles();
    ExpectNear({270, 30, 0}, up, 1e-2f);
    ExpectSameRotation(Quaternion::Euler(90, 0, 30),
                       Quaternion::Euler(Quaternion::Euler(90, 0, 30).eulerAngles()));
}

TEST(Quaternion, LookRotation) {
    ExpectNear({0, 90, 0}, Quaternion::LookRotation({1, 0, 0}).eulerAngles());
    ExpectNear({0, 180, 0}, Quaternion::LookRotation({0, 0, -3}).eulerAngles());
    // Positive pitch looks down.
    ExpectNear({45, 0, 0}, Quaternion::LookRotation({0, -1, 1}).eulerAngles());
    ExpectSameRotation(Quaternion::identity, Quaternion::LookRotation(Vector3::forward));
    // Up given as right rolls the object: its up ends on right, its forward stays.
    const Quaternion rolled = Quaternion::LookRotation(Vector3::forward, Vector3::right);
    ExpectNear(Vector3::right, rolled * Vector3::up);
    ExpectNear({0, 0, 270}, rolled.eulerAngles());
    // Up is only a hint: it need not be at right angles to forward.
    const Quaternion tilted = Quaternion::LookRotation({1, 0, 0}, {1, 1, 0});
    ExpectNear({1, 0, 0}, tilted * Vector3::forward);
    ExpectNear({0, 1, 0}, tilted * Vector3::up);
}

TEST(Quaternion, LookRotationEdgeCases) {
    // Zero forward: identity.
    EXPECT_EQ(Quaternion::identity, Quaternion::LookRotation(Vector3::zero));
    // Forward along up (or a zero up): the shortest turn from +z onto forward.
    ExpectNear(Vector3::up, Quaternion::LookRotation(Vector3::up, Vector3::up) * Vector3::forward);
    ExpectNear({0, 0, -1}, Quaternion::LookRotation({0, 0, -1}, Vector3::zero) * Vector3::forward);
    // The setter with a zero view leaves the rotation as it is.
    Quaternion q = Quaternion::Euler(10, 20, 30);
    q.SetLookRotation(Vector3::zero);
    ExpectSameRotation(Quaternion::Euler(10, 20, 30), q);
    q.SetLookRotation(Vector3::right);
    ExpectSameRotation(Quaternion::Euler(0, 90, 0), q);
}

TEST(Quaternion, FromToRotation) {
    const Quaternion q = Quaternion::FromToRotation({1, 0, 0}, {0, 0, -2});
    ExpectSameRotation(Quaternion::AngleAxis(90, Vector3::up), q);
    ExpectNear({-1, 0, 0}, Quaternion::FromToRotation({1, 0, 0}, {-1, 0, 0}) * Vector3(1, 0, 0));
    ExpectNear(Vector3(1, 2, 3).normalized(),
               Quaternion::FromToRotation({0, -4, 1}, {1, 2, 3}) * Vector3(0, -4, 1).normalized());
    EXPECT_EQ(Quaternion::identity, Quaternion::FromToRotation(Vector3::zero, Vector3::right));
    // Opposite horizontal directions turn about the vertical, a pure half turn of yaw.
    ExpectNear({0, 180, 0}, Quaternion::FromToRotation(Vector3::forward, Vector3::back).eulerAngles());
}

TEST(Quaternion, AngleAxisRoundTrip) {
    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(30, {1, 1, 0}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(30.0f, angle, 1e-3f);
    ExpectNear(Vector3(1, 1, 0).normalized(), axis);
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(0.0f, angle);
    ExpectNear(Vector3::right, axis);
    Quaternion::AngleAxis(-90, Vector3::up).ToAngleAxis(angle, axis);
    EXPECT_NEAR(90.0f, angle, 1e-3f);
    ExpectNear(Vector3::down, axis);
    EXPECT_EQ(Quaternion::identity, Quaternion::AngleAxis(45, Vector3::zero));
}

TEST(Quaternion, InterpolationTakesTheShortArc) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::Euler(0, 45, 0), Quaternion::Slerp(a, b, 0.5f));
    ExpectSameRotation(b, Quaternion::Slerp(a, b, 2.0f));
    ExpectSameRotation(a, Quaternion::Slerp(a, b, -1.0f));
    ExpectSameRotation(Quaternion::Euler(0, 180, 0), Quaternion::SlerpUnclamped(a, b, 2.0f));
    ExpectSameRotation(Quaternion::Euler(0, 45, 0), Quaternion::Lerp(a, b, 0.5f));
    ExpectSameRotation(b, Quaternion::Lerp(a, b, 5.0f));
    // 350 to 10 degrees goes through 0, not round through 180.
    ExpectSameRotation(Quaternion::identity,
                       Quaternion::Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0), 0.5f));
    ExpectSameRotation(Quaternion::identity,
                       Quaternion::Lerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0), 0.5f));
    EXPECT_NEAR(1.0f, Quaternion::Dot(Quaternion::Lerp(a, b, 0.3f), Quaternion::Lerp(a, b, 0.3f)), 1e-5f);
}

TEST(Quaternion, RotateTowardsNeverOvershoots) {
    const Quaternion target = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::Euler(0, 30, 0),
                       Quaternion::RotateTowards(Quaternion::identity, target, 30));
    const Quaternion arrived = Quaternion::RotateTowards(Quaternion::identity, target, 200);
    EXPECT_EQ(target.y, arrived.y);
    EXPECT_EQ(target.w, arrived.w);
    Quaternion q = Quaternion::identity;
    for (int i = 0; i < 20; ++i) {
        q = Quaternion::RotateTowards(q, target, 7);
        ASSERT_LE(Quaternion::Angle(Quaternion::identity, q), 90.0f + 1e-3f);
    }
    ExpectSameRotation(target, q);
}

TEST(Quaternion, RotateTowardsWithANegativeStepTurnsAwayAndStopsAtTheOppositeRotation) {
    const Quaternion target = Quaternion::Euler(0, 90, 0);
    const Quaternion from = Quaternion::Euler(0, 60, 0);
    ExpectSameRotation(Quaternion::Euler(0, 30, 0), Quaternion::RotateTowards(from, target, -30));
    // Far past the opposite side it stops there, 180 degrees from the target on the same axis.
    const Quaternion away = Quaternion::RotateTowards(from, target, -500);
    EXPECT_NEAR(180.0f, Quaternion::Angle(away, target), 1e-2f);
    ExpectSameRotation(Quaternion::Euler(0, -90, 0), away);
    Quaternion q = Quaternion::Euler(10, 20, 30);
    for (int i = 0; i < 40; ++i) {
        q = Quaternion::RotateTowards(q, target, -10);
        ASSERT_LE(Quaternion::Angle(q, target), 180.0f + 1e-2f);
    }
    EXPECT_NEAR(180.0f, Quaternion::Angle(q, target), 1e-2f);
    // At the target there is no way away: it stays.
    ExpectSameRotation(target, Quaternion::RotateTowards(target, target, -10));
}

TEST(Quaternion, AngleInverseAndEquality) {
    EXPECT_NEAR(90.0f, Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 1e-3f);
    EXPECT_NEAR(0.0f, Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 370, 0)), 1e-3f);
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_EQ(0.0f, Quaternion::Angle(q, q));
    ExpectSameRotation(Quaternion::identity, Quaternion::Inverse(q) * q);
    ExpectNear({1, 2, 3}, Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)));
    // Equal when the dot product exceeds 0.999999: about 0.16 degrees apart.
    EXPECT_TRUE(Quaternion::identity == Quaternion::Euler(0, 0.1f, 0));
    EXPECT_FALSE(Quaternion::identity == Quaternion::Euler(0, 0.3f, 0));
    EXPECT_EQ(Quaternion::identity, Quaternion::Normalize({0, 0, 0, 0}));
    ExpectSameRotation(Quaternion::identity, Quaternion(0, 0, 0, 2).normalized());
}

}  // namespace
}  // namespace engine
