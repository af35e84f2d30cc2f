// The generated city comes alive around the player: pedestrians, policemen and traffic from the pools
// within the quality's limits, cars on their lanes, people who run when shot at, police who come for a
// wanted player, and everything far away taken back.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"
#include "game/ai/modules/FightAIModule.h"
#include "game/ai/modules/FleeAIModule.h"
#include "game/ai/modules/ShotAIModule.h"
#include "game/ai/npc/AITransitions.h"
#include "game/ai/npc/FreeWalkAIModule.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/ai/spawners/HumanSpawner.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/services/Layers.h"
#include "game/core/services/Resetor.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/core/settings/QualitySchemeManager.h"
#include "game/player/status/CrimeManager.h"
#include "game/traffic/roads/RoadSeeker.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace game;

namespace {

class CityLifeTest : public test_support::EngineTest {
protected:
    static void SetUpTestSuite() { game::RegisterTypes(); }
    CityLifeTest() {
        PlayerPrefs::SetStore(&store);
        ServiceLocator::Reset();
        // The run is the same every time; a seed whose spawner seats some of its people on rides.
        Random::InitState(2);
        SceneManager::LoadScene("SmallCity (Simple)");
        Step(0.02f, 2);
        player = GameObject::FindWithTag(Tags::Player);
    }
    ~CityLifeTest() override {
        ServiceLocator::Reset();
        PlayerPrefs::SetStore(nullptr);
    }

    void Seconds(float s) { Step(0.02f, static_cast<int>(s / 0.02f + 0.5f)); }
    Vector3 PlayerAt() const { return player->transform()->position(); }

    // The NPC humans out of the pools, on foot.
    static std::vector<GameObject*> People() {
        std::vector<GameObject*> out;
        for (GameObject* o : ServiceLocator::GetGameObjects(Tags::Enemy))
            if (!o->transform()->parent() && o->GetComponentInChildren<AITransitions>())
                out.push_back(o);
        return out;
    }
    // The NPC humans riding the spawner's bicycles, gyroboards and skateboards, by their street vehicle.
    static std::vector<GameObject*> Rides() {
        std::vector<GameObject*> out;
        for (const std::string* tag : {&Tags::Bicycle, &Tags::Gyroboard, &Tags::Skateboard})
            for (GameObject* o : ServiceLocator::GetGameObjects(*tag)) {
                auto* hub = o->GetComponent<VehicleComponents>();
                if (hub && hub->driver && hub->driver->GetComponentInChildren<AITransitions>())
                    out.push_back(o);
            }
        return out;
    }
    // The cars of the traffic: those their distance despawner will take away again.
    static std::vector<GameObject*> Traffic() {
        std::vector<GameObject*> out;
        for (GameObject* o : ServiceLocator::GetGameObjects(Tags::Vehicle))
            if (auto* despawner = o->GetComponent<DestroyGameObject>(); despawner && despawner->enabled())
                out.push_back(o);
        return out;
    }

    PreferenceStore store;
    GameObject* player = nullptr;
};

TEST_F(CityLifeTest, AfterAMinuteThereArePeopleAndCarsAroundThePlayerWithinTheLimits) {
    ASSERT_NE(player, nullptr);
    auto* spawner = ServiceLocator::Get<HumanSpawner>();
    auto* quality = ServiceLocator::Get<QualitySchemeManager>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_NE(quality, nullptr);
    const VehicleSpawnScheme& scheme = quality->GetScheme()->vehicleSpawn;
    Seconds(60);
    const std::vector<GameObject*> people = People();
    const std::vector<GameObject*> rides = Rides();
    const std::vector<GameObject*> traffic = Traffic();
    // About half of them ride.
    EXPECT_GE(people.size() + rides.size(), 4u);
    EXPECT_GE(people.size(), 1u);
    EXPECT_GE(rides.size(), 1u) << "people ride bicycles and gyroboards too";
    EXPECT_LE(static_cast<int>(people.size() + rides.size()), spawner->maxHumanCount);
    for (GameObject* npc : people)
        EXPECT_LT(Vector3::Distance(npc->transform()->position(), PlayerAt()), 100.0f);
    EXPECT_GE(traffic.size(), 2u);
    EXPECT_LE(static_cast<int>(traffic.size()), scheme.maxVehicleCount1);
    for (GameObject* car : traffic) {
        EXPECT_GT(car->transform()->up().y, 0.9f) << car->name() << " stays on its wheels";
        // On the road: over the trigger boxes that lie under the carriageways, or within 2 m of them (a car
        // that works its way round a car stopped in its lane may put a wheel on the curb); following a lane.
        const Vector3 at = car->transform()->position();
        EXPECT_TRUE(Physics::CheckSphere(Vector3(at.x, -2.0f, at.z), 2.0f, 1 << Layers::TrafficNode))
            << car->name() << " keeps to the road at " << at.x << ", " << at.z;
        auto* seeker = car->GetComponentInChildren<RoadSeeker>();
        ASSERT_NE(seeker, nullptr);
        EXPECT_NE(seeker->Route(), nullptr) << car->name() << " follows a lane";
        EXPECT_NE(car->GetComponent<VehicleComponents>()->driver, nullptr) << car->name() << " has a driver";
    }

    // The people walk about: most of those still around cover a few metres in the next five seconds;
    // the riders ride.
    std::vector<std::pair<Ref<GameObject>, Vector3>> before, ridden;
    for (GameObject* npc : people)
        before.emplace_back(npc, npc->transform()->position());
    for (GameObject* ride : rides)
        ridden.emplace_back(ride, ride->transform()->position());
    Seconds(5);
    int moved = 0;
    for (const auto& [ride, at] : ridden)
        if (ride && Vector3::Distance(ride->transform()->position(), at) > 3.0f)
            ++moved;
    EXPECT_GE(moved, 1) << "of " << ridden.size() << " rides";
    int around = 0, walked = 0;
    for (const auto& [npc, at] : before) {
        if (!npc || npc->transform()->parent())
            continue;
        ++around;
        if (Vector3::Distance(npc->transform()->position(), at) > 2.0f &&
            npc->GetComponentInChildren<FreeWalkAIModule>()->enabled())
            ++walked;
    }
    EXPECT_GE(walked, 1);
    EXPECT_GE(walked * 2, around) << walked << " of " << around << " walked";
}

TEST_F(CityLifeTest, PeopleShotAtRunAndThePoliceComeForTheWantedPlayer) {
    ASSERT_NE(player, nullptr);
    auto* crime = ServiceLocator::Get<CrimeManager>();
    Seconds(30);
    // Three civilians on foot around him: those the spawner put there, and more out of the pool beside
    // him when half of them ride by.
    auto* spawner = ServiceLocator::Get<HumanSpawner>();
    std::vector<GameObject*> around;
    for (GameObject* npc : People())
        if (npc->GetComponentInChildren<AITransitions>()->civil &&
            npc->GetComponentInChildren<ShotAIModule>()->gunType == GunType::Unknown)
            around.push_back(npc);
    for (float east = 4.0f; around.size() < 3 && east < 20.0f; east += 4.0f)
        if (Resetor* more = spawner->Spawn(EnemyType::Civil, PlayerAt() + Vector3(east, 0, 0), true, false))
            if (more->GetComponentInChildren<ShotAIModule>()->gunType == GunType::Unknown)
                around.push_back(more->gameObject());
    int hit = 0;
    std::vector<GameObject*> victims;
    for (GameObject* npc : around) {
        auto* brain = npc->GetComponentInChildren<AITransitions>();
        if (!brain->civil || npc->GetComponentInChildren<ShotAIModule>()->gunType != GunType::Unknown)
            continue;
        npc->GetComponent<Health>()->ApplyDamage(1.0f, DamageTypes::Shot, player);
        victims.push_back(npc);
        if (++hit == 3)
            break;
    }
    ASSERT_GE(hit, 2) << "civilians around the player";
    Seconds(0.5f);
    for (GameObject* npc : victims)
        EXPECT_TRUE(npc->GetComponentInChildren<FleeAIModule>()->enabled()) << npc->name();
    EXPECT_GE(crime->StarCount(), 1);

    // A policeman who sees the wanted player goes for him: one comes out of the police pool 8 m south of
    // the player, facing north toward him.
    Resetor* police = spawner->Spawn(EnemyType::Police, PlayerAt() - Vector3(0, 0, 8), true, true);
    ASSERT_NE(police, nullptr);
    bool policeAttack = false;
    for (int i = 0; i < 150 && !policeAttack; ++i) {
        Seconds(0.02f);
        policeAttack = police->GetComponentInChildren<ShotAIModule>()->enabled() ||
                       police->GetComponentInChildren<FightAIModule>()->enabled();
    }
    EXPECT_TRUE(policeAttack);
}

TEST_F(CityLifeTest, PeopleAndCarsFarBehindThePlayerAreTakenBack) {
    ASSERT_NE(player, nullptr);
    Seconds(40);
    std::vector<Ref<GameObject>> people, cars;
    for (GameObject* npc : People())
        people.emplace_back(npc);
    for (GameObject* car : Traffic())
        cars.emplace_back(car);
    for (GameObject* ride : Rides())
        cars.emplace_back(ride);
    ASSERT_FALSE(people.empty());
    ASSERT_FALSE(cars.empty());
    // To the far corner of the city, some 200 m away from everybody met so far.
    const Vector3 away(PlayerAt().x > 0 ? -150.0f : 150.0f, PlayerAt().y,
                       PlayerAt().z > 0 ? -150.0f : 150.0f);
    player->GetComponent<Rigidbody>()->MovePosition(away + Vector3(0, 1, 0));
    player->transform()->SetPosition(away + Vector3(0, 1, 0));
    Seconds(2);
    // Each is back in its pool, or was taken out again by the spawner around the player's new place.
    for (const Ref<GameObject>& npc : people) {
        if (npc && !npc->transform()->parent()) {
            EXPECT_LT(Vector3::Distance(npc->transform()->position(), PlayerAt()), 70.0f) << npc->name();
        }
    }
    for (const Ref<GameObject>& car : cars)
        EXPECT_FALSE(car) << "a far car or ride is gone";
}

}  // namespace
