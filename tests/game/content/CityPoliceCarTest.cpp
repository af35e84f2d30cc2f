// Playtest on the generated city: a player who hurts people becomes wanted, and a police car on the street
// coming his way stops with its siren on; its officer gets out and goes for him.
#include <gtest/gtest.h>

#include <array>
#include <span>

#include "engine/core/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/modules/FightAIModule.h"
#include "game/ai/modules/PoliceAIModule.h"
#include "game/ai/modules/ShotAIModule.h"
#include "game/ai/npc/AITransitions.h"
#include "game/ai/pools/EnemyPooler.h"
#include "game/ai/spawners/HumanSpawner.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/services/Resetor.h"
#include "game/core/services/Tags.h"
#include "game/player/status/CrimeManager.h"
#include "game/traffic/car/AIVehicleModesHandler.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/jobs/SireneController.h"
#include "game/traffic/roads/Road.h"
#include "game/traffic/roads/RoadSeeker.h"
#include "game/traffic/roads/RoadSegment.h"
#include "game/traffic/roads/TrafficRoute.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/game/content/CityGameScene.h"

namespace contenttest {
namespace {

using engine::GameObject;
using engine::Vector3;
using namespace game;

// Stages the whole chain from crime to arrest attempt in one run. The test first raises the
// player's stars by killing civilians, and only then has the fixture search the road colliders for
// a lane leading to him and put a manned car on it. From there the game drives itself: the test
// only steps time and watches the car's driver link, which turns null when the officer leaves, and
// then the officer's fight and shot modules.
class CityPoliceCarTest : public CityGameScene {
protected:
    // Adding 0.5 rounds to the nearest step, since the cast alone would drop a step when the float
    // quotient lands just under a whole number: 0.5 s gives 25 steps, 20 s gives 1000.
    void Seconds(float s) { Step(0.02f, static_cast<int>(s / 0.02f + 0.5f)); }
    GameObject* Player() const { return GameObject::FindWithTag(Tags::Player); }

    // A police car on the lane nearest to `near`, heading along it toward the player, with a policeman of
    // the pool at the wheel: what the traffic spawner makes when it rolls a police car.
    GameObject* PoliceCarComing(const Vector3& near) {
        std::array<engine::Collider*, 32> hits{};
        // The mask 256 is bit 8 alone, so only colliders on layer 8 count, and no more than the
        // array's 32 are looked at.
        const int count = engine::Physics::OverlapSphereNonAlloc(near, 20.0f, std::span(hits), 256);
        TrafficRoute* lane = nullptr;
        RoadSegment* segment = nullptr;
        Vector3 at;
        Vector3 heading;
        float best = 1e9f;
        const Vector3 target = Player()->transform()->position();
        for (int i = 0; i < count; ++i) {
            Road* road = hits[i] ? hits[i]->GetComponentInParent<Road>() : nullptr;
            // The conditional yields a temporary list, which the loop keeps alive; a collider
            // without a road gives an empty one. A road met through several colliders is searched
            // again without harm, because only a strictly nearer lane replaces the best.
            for (const auto& route : road ? road->routes : std::vector<engine::Ref<TrafficRoute>>()) {
                RoadSegment* s = nullptr;
                const Vector3 p = route->GetClosestPosition(near, s);
                if (!s)
                    continue;
                // A lane of the other polarity runs against its segment's forward axis, so the
                // direction is flipped to the way its cars travel.
                const Vector3 forward = s->transform()->forward() *
                                        (route->polarity == TrafficRoutePolarity::Positive ? 1.0f : -1.0f);
                const Vector3 toPlayer = Vector3(target.x - p.x, 0, target.z - p.z).normalized();
                const float d = Vector3::Distance(p, near);
                // Above 0.9 means within about 26 degrees of the player's direction. From a point
                // 4 m east and 26 m north of him, a southbound lane scores about 0.99 and passes,
                // while the northbound one scores -0.99 and is left out however near it is.
                if (Vector3::Dot(forward, toPlayer) > 0.9f && d < best)
                    lane = route.get(), segment = s, at = p, heading = forward, best = d;
            }
        }
        // A fatal assertion needs a void function, so this one records the failure and returns
        // null for the caller to assert on.
        EXPECT_NE(lane, nullptr) << "a lane toward the player";
        if (!lane)
            return nullptr;
        auto* prefab = engine::Resources::Load<GameObject>("Vehicles/Police");
        GameObject* holder = GameObject::Create("Holder");
        // Under an inactive parent the car stays inactive while its lane and modes are set, which
        // is also why the child lookups below pass true.
        holder->SetActive(false);
        GameObject* car = engine::Instantiate(prefab, at + Vector3(0, 0.1f, 0),
                                              engine::Quaternion::LookRotation(heading), holder->transform());
        car->GetComponentInChildren<RoadSeeker>(true)->Connect(segment, lane);
        car->GetComponent<VehicleModesHandler>()->mode = VehicleMode::AI;
        car->GetComponentInChildren<AIVehicleModesHandler>(true)->mode = AIVehicleMode::Common;
        // Leaving the holder makes the car active, by now with its lane and AI modes in place.
        car->transform()->SetParent(nullptr);
        Resetor* officer = ServiceLocator::Get<EnemyPooler>()->Pop(EnemyType::Police);
        EXPECT_NE(officer, nullptr) << "a policeman in the pool";
        if (!officer)
            return car;
        // The agent is switched off before he sits down, so that it does not move him on foot
        // while the car carries him.
        officer->GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
        auto* components = car->GetComponent<VehicleComponents>();
        officer->GetComponentInChildren<PoliceAIModule>(true)->myVehicle = components;
        officer->GetComponent<CarDriver>()->RunDirectlySitting(components);
        return car;
    }
};

TEST_F(CityPoliceCarTest, APoliceCarComesToTheWantedPlayerWithItsSirenAndItsOfficerGoesForHim) {
    ASSERT_NE(Player(), nullptr);
    auto* crime = ServiceLocator::Get<CrimeManager>();
    Seconds(20);

    // He shoots people around him dead: the first makes him wanted, four put three stars on him.
    std::vector<GameObject*> victims;
    // A parentless civilian is on foot, neither stored in the pool nor seated on a ride.
    for (GameObject* npc : ServiceLocator::GetGameObjects(Tags::Enemy))
        if (!npc->transform()->parent() && npc->GetComponentInChildren<AITransitions>() &&
            npc->GetComponentInChildren<AITransitions>()->civil)
            victims.push_back(npc);
    // About half the people ride by on bicycles and gyroboards: more out of the pool beside him on foot.
    for (float east = 4.0f; victims.size() < 4 && east < 30.0f; east += 4.0f)
        if (Resetor* more = ServiceLocator::Get<HumanSpawner>()->Spawn(
                EnemyType::Civil, Player()->transform()->position() + Vector3(east, 0, 0), true, false))
            victims.push_back(more->gameObject());
    ASSERT_GE(victims.size(), 4u) << "people around the player";
    // One victim alone first, so that the first star is checked before the other three deaths add
    // to it.
    victims[0]->GetComponent<Health>()->ApplyDamage(1000.0f, DamageTypes::Shot, Player());
    Seconds(0.5f);
    EXPECT_GE(crime->StarCount(), 1);
    for (int i = 1; i < 4; ++i)
        victims[static_cast<size_t>(i)]->GetComponent<Health>()->ApplyDamage(1000.0f, DamageTypes::Shot,
                                                                             Player());
    Seconds(0.5f);
    ASSERT_GE(crime->StarCount(), 3);

    // A police car 26 m up the street, coming his way.
    const Vector3 at = Player()->transform()->position();
    GameObject* car = PoliceCarComing(at + Vector3(4, 0, 26));
    ASSERT_NE(car, nullptr);
    auto* components = car->GetComponent<VehicleComponents>();
    // Kept now, because the driver link is cleared when he gets out and he is still needed for the
    // last check.
    GameObject* officer = components->driver ? components->driver->gameObject() : nullptr;
    ASSERT_NE(officer, nullptr);
    auto* sirene = car->GetComponentInChildren<SireneController>(true);
    bool sirenOn = false;
    // At most 1000 steps, 20 s of game time, ending early once the driver's seat is empty.
    for (int i = 0; i < 20 * 50 && components->driver; ++i) {
        Step(0.02f);
        // Remembers that the siren ran at some step, whatever its state when the loop ends.
        sirenOn = sirenOn || sirene->Running();
    }
    EXPECT_TRUE(sirenOn);
    ASSERT_EQ(components->driver, nullptr) << "the officer got out";
    EXPECT_LT(car->GetComponent<engine::Rigidbody>()->velocity().magnitude(), 1.0f) << "the car stopped";
    EXPECT_LT(Vector3::Distance(car->transform()->position(), at), 60.0f);

    // On foot, he goes for the player.
    bool attacks = false;
    for (int i = 0; i < 10 * 50 && !attacks; ++i) {
        Step(0.02f);
        // Either module counts, so the check holds whether he shoots or fights hand to hand.
        attacks = officer->GetComponentInChildren<ShotAIModule>()->enabled() ||
                  officer->GetComponentInChildren<FightAIModule>()->enabled();
    }
    EXPECT_TRUE(attacks);
}

}  // namespace
}  // namespace contenttest
