// The air traffic manager and its routes in a small scene: the zone's waits, a plane flown along its
// route's pitch and speed values and removed once the player is far, the obstacle boxes and the fly-by
// fallback, the loop's timed end, and bad data that must not stall the manager.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ProjectSettings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/spline/SplineFollower.h"
#include "game/core/services/Layers.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/vehicles/airtraffic/AirTraffic.h"
#include "game/vehicles/airtraffic/AirTrafficManager.h"
#include "game/vehicles/airtraffic/AirplaneAIController.h"
#include "game/vehicles/airtraffic/BoundsValidator.h"
#include "game/vehicles/airtraffic/LoopAirTraffic.h"
#include "tests/support/EngineTest.h"

namespace airtraffictest {
namespace {

using engine::GameObject;
using engine::Vector3;
using engine::Vector4;

// The tests lay out routes, let the manager pick one after a wait, and follow the plane it sends
// along the spline. The traffic root stays inactive while routes and the manager are added below
// it, so they start together once it is activated, with their settings in place. The manager then
// waits while the player is in its zone, starts a ready route, and holds it as the active one
// until its plane is gone. The plane in the fixture is only an inactive template; the one that
// flies is reached through the route's Airplane().
class AirTrafficTest : public test_support::EngineTest {
protected:
    AirTrafficTest() {
        runtime.settings().SetLayerName(game::Layers::Impact, "Impact");
        player = Make("Player");
        player->SetTag(game::Tags::Player);
        // The locator is static and outlives a test, so it is reset here and in the destructor to
        // keep one scene's objects out of the next.
        game::ServiceLocator::Reset();
        plane = Make("Plane");
        plane->SetActive(false);
        auto* follower = plane->AddComponent<engine::SplineFollower>();
        // The base for the routes' speed factors: a factor of 0.5 makes the plane fly at 10.
        follower->speed = 20.0f;
        follower->orientation = false;
        plane->AddComponent<game::AirplaneAIController>();
        traffic = Make("Traffic");
        traffic->SetActive(false);
    }
    ~AirTrafficTest() override { game::ServiceLocator::Reset(); }

    // A route along the points, each with the pitch and speed factor given.
    template <typename Kind = game::AirTraffic>
    Kind* Route(const std::string& name, const std::vector<Vector3>& points, float pitch = 0.0f,
                float speed = 0.0f, bool closed = false) {
        GameObject* route = Make(name, traffic);
        auto* spline = Make("Spline", route)->AddComponent<engine::Spline>();
        // Pitch travels in x of a control point's first custom value and the speed factor in z of
        // its second. All points get the same pair, so the values stay constant along the route. A
        // factor of 0 does not stop the plane: the loop test uses it and still expects movement.
        std::vector<engine::SplineControlPoint> controls;
        for (const Vector3& p : points)
            controls.push_back({p, 0.0f, {Vector4(pitch, 0, 0, 0), Vector4(0, 0, speed, 0)}});
        spline->closed = closed;
        spline->SetControlPoints(controls);
        return route->AddComponent<Kind>();
    }
    // Call this after the routes are made, as it activates the root. Both waits get equal lower
    // and upper ends, which takes the chance out of them: with the default, a route starts about 1
    // s in.
    game::AirTrafficManager* Start(float wait = 1.0f, float zone = 400.0f) {
        auto* manager = traffic->AddComponent<game::AirTrafficManager>();
        manager->prefabs.emplace_back(plane);
        manager->activationBounds = engine::Bounds(Vector3::zero, Vector3(zone, zone, zone));
        manager->startAfterZoneEnter = {wait, wait};
        manager->nextTrafficStart = {wait, wait};
        traffic->SetActive(true);
        return manager;
    }
    // Adding 0.5 rounds to the nearest whole step, so a quotient that falls just under a whole
    // number does not lose one: 4.9 s gives 245 steps of 0.02 s.
    void Seconds(float s) { Step(0.02f, static_cast<int>(s / 0.02f + 0.5f)); }

    GameObject* player = nullptr;
    GameObject* plane = nullptr;
    GameObject* traffic = nullptr;
};

TEST_F(AirTrafficTest, EnteringTheZoneStartsARouteAfterTheWaitAndLeavingItRemovesThePlane) {
    game::AirTraffic* route = Route("Route", {{0, 0, 0}, {1000, 0, 0}});
    // Built by hand instead of with Start, so that the manager keeps its own waits of 5 to 10 s.
    // The checks at 4.9 s and 10.1 s lie just outside that range and hold whatever wait is drawn.
    game::AirTrafficManager* manager = traffic->AddComponent<game::AirTrafficManager>();
    manager->prefabs.emplace_back(plane);
    manager->activationBounds = engine::Bounds(Vector3::zero, Vector3(400, 400, 400));
    traffic->SetActive(true);
    Seconds(4.9f);
    EXPECT_TRUE(manager->IsActive());
    EXPECT_EQ(route->Airplane(), nullptr) << "5 to 10 s after he enters";
    Seconds(5.2f);
    ASSERT_EQ(manager->ActiveTraffic(), route);
    ASSERT_NE(route->Airplane(), nullptr);
    // Taken while the plane flies, because the Ref turns false when the object is destroyed and a
    // plain pointer would not tell.
    engine::Ref<GameObject> flying = route->Airplane()->gameObject();
    EXPECT_TRUE(flying->activeSelf());

    // Out of the zone: the plane goes at once, the manager runs no route and waits afresh on re-entry.
    player->transform()->SetPosition({0, 0, 500});
    Step();
    Step();
    EXPECT_FALSE(flying);
    EXPECT_EQ(manager->ActiveTraffic(), nullptr);
    EXPECT_FALSE(route->IsRunning());
    EXPECT_FALSE(manager->Timer().Running());
    player->transform()->SetPosition({0, 0, 0});
    Seconds(4.9f);
    EXPECT_EQ(route->Airplane(), nullptr);
    Seconds(5.2f);
    EXPECT_NE(route->Airplane(), nullptr) << "a new route after a new wait";
    // Leaving during a wait, with no route running, only stops the wait.
    player->transform()->SetPosition({0, 0, 500});
    Step();
    player->transform()->SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(manager->ActiveTraffic(), nullptr);
    EXPECT_TRUE(manager->Timer().Running());
}

TEST_F(AirTrafficTest, ThePlaneFliesItsRoutesPitchAndSpeedRestsAtTheEndAndGoesWhenThePlayerIsFar) {
    // At half of 20 m/s the 100 m take 10 s. The plane starts about 1 s in, so after 1.1, 1.0 and
    // 9.5 s it has had some 10.6 s and has reached the end.
    game::AirTraffic* route = Route("Route", {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}}, -10.0f, 0.5f);
    route->airplaneDespawnDistance = 300.0f;
    // The zone is wide enough to hold the player at x = -250 later on, so the plane's removal
    // there comes from its distance and not from his leaving the zone.
    game::AirTrafficManager* manager = Start(1.0f, 2000.0f);
    Seconds(1.1f);
    game::AirplaneAIController* ai = route->Airplane();
    ASSERT_NE(ai, nullptr);
    Seconds(1.0f);
    EXPECT_TRUE(ai->IsActive());
    EXPECT_FLOAT_EQ(ai->GetForwardSpeed(), 10.0f) << "half the template's speed";
    EXPECT_FLOAT_EQ(ai->GetThrottle(), 0.5f);
    EXPECT_FLOAT_EQ(ai->MaxEnginePower(), 20.0f);
    EXPECT_NEAR(Vector3::Angle(ai->transform()->forward(), Vector3::right), 10.0f, 0.5f) << "pitched";
    // The angle above has no sign and would be 10 degrees nose down as well; this check settles
    // the direction, a negative pitch being upwards.
    EXPECT_GT(ai->transform()->forward().y, 0.0f) << "nose up";

    Seconds(9.5f);
    EXPECT_FALSE(route->IsRunning()) << "the path is flown";
    EXPECT_FALSE(ai->IsActive());
    EXPECT_NEAR(ai->transform()->position().x, 100.0f, 0.01f);
    EXPECT_EQ(manager->ActiveTraffic(), route) << "until the plane is removed";
    Seconds(2.0f);
    EXPECT_NEAR(ai->transform()->position().x, 100.0f, 0.01f) << "it rests at the end";

    engine::Ref<GameObject> resting = ai->gameObject();
    // The plane rests at x = 100, so this puts the player 350 m from it, beyond the 300 m limit;
    // from the origin he was only 100 m away.
    player->transform()->SetPosition({-250, 0, 0});
    Step();
    Step();
    EXPECT_FALSE(resting);
    EXPECT_EQ(manager->ActiveTraffic(), nullptr);
    EXPECT_TRUE(manager->Timer().Running()) << "the wait for the next route";
}

TEST_F(AirTrafficTest, ABlockedRouteWaitsAndTheFlyByFlies) {
    game::AirTraffic* blocked = Route("Blocked", {{0, 0, 0}, {100, 0, 0}});
    auto* validator = Make("Clear", blocked->gameObject())->AddComponent<game::BoundsValidator>();
    validator->bounds = engine::Bounds(Vector3::zero, Vector3(10, 10, 10));
    GameObject* obstacle = Make("Obstacle");
    obstacle->SetLayer(game::Layers::Impact);
    obstacle->transform()->SetPosition({3, 0, 0});
    obstacle->AddComponent<engine::BoxCollider>();
    // This route runs 100 m above the obstacle and has no validator of its own.
    auto* flyby = Route<game::FlybyAirTraffic>("Fly-by", {{0, 100, 0}, {100, 100, 0}});
    game::AirTrafficManager* manager = Start();
    Step();
    EXPECT_FALSE(blocked->IsReady());
    Seconds(1.1f);
    EXPECT_EQ(manager->ActiveTraffic(), flyby);
    EXPECT_EQ(blocked->Airplane(), nullptr);

    // An inactive object's collider no longer counts in the physics, so the box is clear.
    // Readiness must follow the current state: a route once blocked becomes available again.
    obstacle->SetActive(false);
    Step();
    EXPECT_TRUE(blocked->IsReady());
    EXPECT_FALSE(flyby->IsReady()) << "it is flying";
}

TEST_F(AirTrafficTest, ALoopCirclesForItsDurationAndKeepsCirclingUntilRemoved) {
    auto* loop = Route<game::LoopAirTraffic>(
        "Circuit", {{0, 50, 0}, {100, 50, 0}, {100, 50, 100}, {0, 50, 100}}, 0.0f, 0.0f, true);
    loop->duration = 3.0f;
    Start();
    // The route starts about 1 s in and lasts 3 s, so the checks at 4.0 s and 4.2 s stand on
    // either side of its end.
    Seconds(1.1f);
    game::AirplaneAIController* ai = loop->Airplane();
    ASSERT_NE(ai, nullptr);
    EXPECT_TRUE(ai->GetOrientation());
    Seconds(2.9f);
    EXPECT_TRUE(loop->IsRunning());
    Seconds(0.2f);
    EXPECT_FALSE(loop->IsRunning()) << "its time is up";
    const Vector3 at = ai->transform()->position();
    Seconds(1.0f);
    // The plane covers about 20 m in this second, but the distance is measured in a straight line
    // and comes out shorter on a bend, so the bound is lower.
    EXPECT_GT((ai->transform()->position() - at).magnitude(), 15.0f) << "still circling";
    EXPECT_FALSE(ai->IsFinished()) << "a loop never finishes its path";
}

TEST_F(AirTrafficTest, ATemplateWithoutAnAIControllerOrARouteWithoutASplineDoesNotStallTheManager) {
    // An empty point list still makes a Spline component, only one without control points, so
    // there is no path to fly.
    Route("No spline", {});
    game::AirTraffic* route = Route("Route", {{0, 0, 0}, {100, 0, 0}});
    game::AirTrafficManager* manager = Start();
    // Start has already added the good template. Swapping it before the 1 s wait ends means the
    // first attempt finds only the broken one.
    manager->prefabs.clear();
    GameObject* broken = Make("Broken");
    broken->SetActive(false);
    manager->prefabs.emplace_back(broken);
    Seconds(1.1f);
    EXPECT_EQ(manager->ActiveTraffic(), nullptr);
    EXPECT_FALSE(route->IsRunning());
    EXPECT_TRUE(manager->Timer().Running()) << "it tries again 5 s later";
    int named = 0;
    // Each matching message adds one, so a manager that reported the same template every frame
    // would fail the count below.
    for (const std::string& error : log.Messages(engine::LogType::Error))
        named += error.find("'Broken' has no AirplaneAIController") != std::string::npos;
    EXPECT_EQ(named, 1) << "told once, about the template";
    manager->prefabs.clear();
    manager->prefabs.emplace_back(plane);
    // The first attempt came at about 1 s and the retry is due 5 s later; this runs on to 6.2 s,
    // with the good template back in the list.
    Seconds(5.1f);
    EXPECT_EQ(manager->ActiveTraffic(), route) << "the route with a spline";
}

}  // namespace
}  // namespace airtraffictest
