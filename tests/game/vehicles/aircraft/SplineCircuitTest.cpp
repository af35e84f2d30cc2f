// A helicopter circuit switches on only while the player is wanted at three stars or more and within
// 100 m of it on the ground, looking every 8 s.
#include <gtest/gtest.h>

#include "game/player/status/CrimeManager.h"
#include "game/vehicles/aircraft/SplineCircuit.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace vehicletest {
namespace {

class SplineCircuitTest : public coretest::GameTest {
protected:
    SplineCircuitTest() {
        crime = Make("Crime")->AddComponent<game::CrimeManager>();
        crime->criminalityTresholds = {100, 200, 300, 400, 500};
        crime->decreaseCriminalitySpeed = 0.0f;
        player = Make("Player");
        player->SetTag(game::Tags::Player);
    }

    // The circuit at `at`, with its route and helicopter below it, made once the stars are counted.
    game::SplineCircuit* MakeCircuit(const Vector3& at, bool withVehicle = true) {
        Step();
        GameObject* o = Make("Circuit");
        o->transform()->SetPosition(at);
        route = Make("Route", o);
        gunship = withVehicle ? Make("Gunship", o) : nullptr;
        auto* circuit = o->AddComponent<game::SplineCircuit>();
        circuit->spline = route;
        circuit->vehicle = gunship;
        return circuit;
    }

    game::CrimeManager* crime = nullptr;
    GameObject* player = nullptr;
    GameObject* route = nullptr;
    GameObject* gunship = nullptr;
};

TEST_F(SplineCircuitTest, ItIsOnOnlyForAWantedPlayerNearItOnTheGround) {
    const struct {
        const char* what;
        Vector3 circuit;
        float crime;
        bool on;
    } cases[] = {
        {"3 stars, 90 m away and 300 m up", {90, 300, 0}, 350, true},
        {"5 stars, 99 m away", {0, 0, 99}, 550, true},
        {"3 stars, 150 m away", {150, 0, 0}, 350, false},
        {"3 stars, 100 m away exactly", {60, 0, 80}, 350, false},
        {"2 stars, 10 m away", {10, 0, 0}, 250, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        crime->SetCrime(c.crime);
        game::SplineCircuit* circuit = MakeCircuit(c.circuit);
        Step();  // the first check runs at once
        EXPECT_EQ(circuit->Wanted(), c.on);
        EXPECT_EQ(route->activeSelf(), c.on);
        EXPECT_EQ(gunship->activeSelf(), c.on);
        Object::Destroy(circuit->gameObject());
    }
}

TEST_F(SplineCircuitTest, ItLooksEveryEightSecondsAndAGoneHelicopterIsNoFault) {
    crime->SetCrime(350);
    game::SplineCircuit* circuit = MakeCircuit({40, 50, 0});
    Step();
    ASSERT_TRUE(route->activeSelf());
    ASSERT_TRUE(gunship->activeSelf());

    Object::Destroy(gunship);  // shot down
    crime->SetCrime(150);      // down to one star
    Step(0.25f, 30);           // 7.5 s: not looked again yet
    EXPECT_TRUE(route->activeSelf());
    Step(0.25f, 3);
    EXPECT_FALSE(route->activeSelf());
    EXPECT_FALSE(circuit->Wanted());

    player->transform()->SetPosition({500, 0, 0});
    crime->SetCrime(450);
    Step(0.25f, 33);
    EXPECT_FALSE(route->activeSelf()) << "wanted, but far away";
}

}  // namespace
}  // namespace vehicletest
