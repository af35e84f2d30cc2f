// The world around the city in the generated game scene: the edge that keeps everybody in, the pick-ups
// the city places with their factories, and the coins that count toward the level goals.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"
#include "game/core/collectables/CollectableItem.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/services/Layers.h"
#include "game/core/services/MessageID.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/core/world/SceneBorders.h"
#include "game/core/world/TriggerEnterEvent.h"
#include "game/gameplay/dogs/Dog.h"
#include "game/gameplay/dogs/DogManager.h"
#include "game/gameplay/dogs/DogSpot.h"
#include "game/gameplay/goals/QuestsManager.h"
#include "game/gameplay/pickups/PickupSpot.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/player/throwables/StickyRocketController.h"
#include "game/player/weapons/CollectableGunLoad.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace game;

namespace {

class CityWorldTest : public test_support::EngineTest {
protected:
    static void SetUpTestSuite() { game::RegisterTypes(); }
    CityWorldTest() {
        PlayerPrefs::SetStore(&store);
        ServiceLocator::Reset();
        SceneManager::LoadScene("SmallCity (Simple)");
        Step(0.02f, 2);
    }
    ~CityWorldTest() override {
        ServiceLocator::Reset();
        PlayerPrefs::SetStore(nullptr);
    }
    PreferenceStore store;
};

TEST_F(CityWorldTest, BeyondTheCityLieGroundAndWallsInsideTheSceneBorders) {
    auto* borders = ServiceLocator::Get<SceneBorders>();
    ASSERT_NE(borders, nullptr);
    const Vector3 start = GameObject::FindWithTag(Tags::PlayerInitPosition)->transform()->position();
    EXPECT_TRUE(borders->BorderBounds().Contains(start + Vector3(0, 100, 0)));
    RaycastHit hit;
    // Ground under every side of the city's edge, well beyond it.
    for (const Vector3 at :
         {Vector3(250, 10, 0), Vector3(-300, 10, 150), Vector3(0, 10, 580), Vector3(-590, 10, -590)}) {
        ASSERT_TRUE(Physics::Raycast(at, Vector3::down, hit, 20.0f)) << at.x << "," << at.z;
        EXPECT_EQ(hit.collider()->gameObject()->layer(), Layers::Ground) << at.x << "," << at.z;
        EXPECT_NEAR(hit.point().y, 0.0f, 1e-3f) << at.x << "," << at.z;
        EXPECT_TRUE(borders->BorderBounds().Contains(hit.point())) << at.x << "," << at.z;
    }
    // Walking out of the city meets the wall; gliding out of the outskirts meets another.
    for (const Vector3 direction : {Vector3::forward, Vector3::right, Vector3::back, Vector3::left}) {
        ASSERT_TRUE(Physics::Raycast(Vector3(0, 1, 0) + direction * 190.0f, direction, hit, 20.0f))
            << direction.x << "," << direction.z;
        EXPECT_NEAR(hit.distance(), 10.0f, 0.01f);
        ASSERT_TRUE(Physics::Raycast(Vector3(0, 40, 0) + direction * 590.0f, direction, hit, 20.0f))
            << direction.x << "," << direction.z;
        EXPECT_NEAR(hit.distance(), 10.0f, 0.01f);
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(CityWorldTest, EverySpotHoldsItsPickupAndSomeLieBesideTheStart) {
    const Vector3 start = GameObject::FindWithTag(Tags::PlayerInitPosition)->transform()->position();
    std::map<std::string, int> tags, nearStart;
    int throwables = 0;
    const std::vector<PickupSpot*> spots = FindObjectsOfType<PickupSpot>(true);
    ASSERT_GT(spots.size(), 15u);
    for (PickupSpot* spot : spots) {
        GameObject* pickup = spot->Pickup();
        ASSERT_NE(pickup, nullptr) << spot->gameObject()->name();
        const std::string& tag = pickup->tag();
        ++tags[tag];
        if (Vector3::Distance(spot->transform()->position(), start) < 21.0f)
            ++nearStart[tag];
        // A placed pick-up stays until it is collected.
        auto* item = pickup->GetComponent<CollectableItem>();
        ASSERT_NE(item, nullptr) << tag;
        EXPECT_EQ(item->autoDestroyTime, 0.0f);
        if (tag == Tags::GunLoad) {
            EXPECT_EQ(pickup->GetComponent<CollectableGunLoad>()->gunLoad.gunType, spot->gunType);
            if (spot->gunType == GunType::Grenade || spot->gunType == GunType::Molotov ||
                spot->gunType == GunType::StickyRocket)
                ++throwables;
        }
        // It lies on the ground it stands on, and shots and sight lines pass through it.
        RaycastHit hit;
        ASSERT_TRUE(
            Physics::Raycast(spot->transform()->position() + Vector3(0, 2, 0), Vector3::down, hit, 5.0f));
        EXPECT_EQ(hit.collider()->gameObject()->layer(), Layers::Ground) << spot->gameObject()->name();
        EXPECT_NEAR(hit.point().y, spot->transform()->position().y, 0.02f) << spot->gameObject()->name();
    }
    for (const std::string* tag : {&Tags::Money, &Tags::HealBox, &Tags::Armor, &Tags::GunLoad}) {
        EXPECT_GT(tags[*tag], 1) << *tag;
        EXPECT_EQ(nearStart[*tag], *tag == Tags::GunLoad ? 2 : 1) << *tag << ": a pistol and grenades";
    }
    EXPECT_GT(throwables, 1) << "crates of throwables lie beside the start and in the streets";
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(CityWorldTest, EveryCoinCountsTowardTheLevelGoals) {
    auto* goals = FindObjectOfType<QuestsManager>();
    ASSERT_NE(goals, nullptr);
    int coins = 0;
    for (TriggerEnterEvent* counter : FindObjectsOfType<TriggerEnterEvent>(true)) {
        ++coins;
        ASSERT_EQ(counter->onEnter.persistentCalls.size(), 1u);
        EXPECT_EQ(counter->onEnter.persistentCalls[0].target.get(), goals);
        EXPECT_EQ(counter->onEnter.persistentCalls[0].method, "ProccessCoin");
        EXPECT_EQ(counter->tagFilter, Tags::Player);
    }
    EXPECT_EQ(coins, goals->coinyyMax);
    EXPECT_EQ(goals->coiny->text(), "Coins collected: 0/31");
}

TEST_F(CityWorldTest, ACoinFoundIsCountedOnceAndGoneAtTheNextLoad) {
    GameObject* player = GameObject::FindWithTag(Tags::Player);
    ASSERT_NE(player, nullptr);
    GameObject* coin = GameObject::Find("Pickups/Coins/Coin 0");
    ASSERT_NE(coin, nullptr);
    player->transform()->SetPosition(coin->transform()->position());
    Step(0.02f, 10);
    auto* goals = FindObjectOfType<QuestsManager>();
    EXPECT_EQ(goals->coiny->text(), "Coins collected: 1/31");

    // The next start: that coin is gone and the count kept; the others still lie there.
    SceneManager::LoadScene("SmallCity (Simple)");
    Step(0.02f, 2);
    GameObject* coins = GameObject::Find("Pickups/Coins");
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(coins->transform()->Find("Coin 0"), nullptr);
    EXPECT_FALSE(coins->transform()->Find("Coin 0")->gameObject()->activeSelf());
    EXPECT_TRUE(coins->transform()->Find("Coin 1")->gameObject()->activeSelf());
    EXPECT_EQ(FindObjectOfType<QuestsManager>()->coiny->text(), "Coins collected: 1/31");
}

TEST_F(CityWorldTest, TheDefaultDogStandsBesideThePlayerAndItsSpotFollowsHim) {
    // The scene makes the player before its dogs start.
    GameObject* player = GameObject::FindWithTag(Tags::Player);
    ASSERT_NE(player, nullptr);
    Step(0.02f, 5);
    auto* dogs = ServiceLocator::Get<DogManager>();
    ASSERT_NE(dogs, nullptr);
    ASSERT_EQ(dogs->Dogs().size(), 1u);
    Dog* dog = dogs->Dogs()[0].get();
    ASSERT_NE(dog, nullptr);
    EXPECT_TRUE(dog->IsSpawned);
    EXPECT_TRUE(dog->IsPrimary());
    EXPECT_TRUE(dog->gameObject()->activeInHierarchy());
    EXPECT_LT(Vector3::Distance(dog->transform()->position(), player->transform()->position()), 3.0f);
    // Wherever the player goes, the spots go with him; a respawn brings the dog to its spot.
    player->transform()->SetPosition(player->transform()->position() + Vector3(0, 0, -20));
    Step(0.02f, 3);
    EXPECT_LT(Vector3::Distance(dog->Spot->transform()->position(), player->transform()->position()), 2.0f);
    ServiceLocator::SendMessage(MessageID::Player::Respawned, nullptr);
    EXPECT_LT(Vector3::Distance(dog->transform()->position(), player->transform()->position()), 2.0f);
    EXPECT_EQ(log.Count(LogType::Error), 0) << (log.Entries().empty() ? "" : log.Entries().front().message);
}

TEST_F(CityWorldTest, PeopleStandInTheStreetsUntilKilledAndThenFall) {
    GameObject* player = GameObject::FindWithTag(Tags::Player);
    ASSERT_NE(player, nullptr);
    const Vector3 start = GameObject::FindWithTag(Tags::PlayerInitPosition)->transform()->position();
    std::vector<Health*> people;
    std::vector<Vector3> placed;
    for (Health* health : FindObjectsOfType<Health>())
        if (health->gameObject()->CompareTag(Tags::Enemy) &&
            health->gameObject()->name().starts_with("Pedestrian")) {
            people.push_back(health);
            placed.push_back(health->transform()->position());
        }
    ASSERT_GT(people.size(), 5u);
    // One waits down the sidewalk south of the start.
    Health* nearStart = nullptr;
    for (Health* health : people)
        if (Vector3::Distance(health->transform()->position(), start + Vector3(0, 0, -24)) < 0.1f)
            nearStart = health;
    ASSERT_NE(nearStart, nullptr);

    // They stand on their sidewalks, neither sinking nor wandering.
    Step(0.02f, 100);
    for (size_t i = 0; i < people.size(); ++i) {
        EXPECT_LT(Vector3::Distance(people[i]->transform()->position(), placed[i]), 0.1f)
            << people[i]->gameObject()->name();
        EXPECT_FALSE(people[i]->Dead());
    }
    // Hurt, one keeps standing; killed, it falls.
    nearStart->ApplyDamage(1.0f, DamageTypes::Punch, player);
    EXPECT_LT(nearStart->GetCurrentHealthNumeric(), nearStart->maxHealth);
    EXPECT_FALSE(nearStart->Dead());
    GameObject* blood = nearStart->transform()->Find("Blood")->gameObject();
    EXPECT_FALSE(blood->activeSelf());
    nearStart->ApplyDamage(nearStart->maxHealth, DamageTypes::Shot, player);
    Step(0.02f, 25);
    EXPECT_TRUE(nearStart->Dead());
    EXPECT_TRUE(nearStart->GetComponent<RagdollHelper>()->Ragdolled());
    // Blood where it fell, for three seconds.
    EXPECT_TRUE(blood->activeSelf());
    Step(0.02f, 130);
    EXPECT_FALSE(blood->activeSelf());
    EXPECT_EQ(log.Count(LogType::Error), 0) << (log.Entries().empty() ? "" : log.Entries().front().message);
}

// The player walked onto the pick-ups beside the start: the heal box mends what he lost, up to his
// maximum, and the money goes into his save in the preference store at once.
TEST_F(CityWorldTest, TheHealBoxAndTheMoneyBesideTheStartHealAndPayThePlayer) {
    GameObject* player = GameObject::FindWithTag(Tags::Player);
    ASSERT_NE(player, nullptr);
    auto* health = player->GetComponent<Health>();
    const Vector3 start = GameObject::FindWithTag(Tags::PlayerInitPosition)->transform()->position();
    health->ApplyDamage(200.0f, DamageTypes::Punch, nullptr);
    const float hurt = health->GetCurrentHealthNumeric();
    ASSERT_LT(hurt, health->maxHealth);
    for (const float south : {8.0f, 11.0f}) {
        player->transform()->SetPosition(start + Vector3(0, 0, -south));
        Step(0.02f, 10);
    }
    EXPECT_GT(health->GetCurrentHealthNumeric(), hurt);
    EXPECT_LE(health->GetCurrentHealthNumeric(), health->maxHealth);
    EXPECT_EQ(store.GetInt("SaveRoot>playerSave|Param:score"), 250);
    EXPECT_EQ(log.Count(LogType::Error), 0) << (log.Entries().empty() ? "" : log.Entries().front().message);
}

// The sticky-rocket crate further along: the HUD's rocket count grows by what it holds.
TEST_F(CityWorldTest, TheStickyRocketCrateBesideTheStartStocksTheRockets) {
    GameObject* player = GameObject::FindWithTag(Tags::Player);
    ASSERT_NE(player, nullptr);
    auto* rockets = player->GetComponent<StickyRocketController>();
    ASSERT_NE(rockets, nullptr);
    const int before = rockets->AvailableRocketCount();
    const Vector3 start = GameObject::FindWithTag(Tags::PlayerInitPosition)->transform()->position();
    player->transform()->SetPosition(start + Vector3(0, 0, -23));
    Step(0.02f, 10);
    EXPECT_EQ(rockets->AvailableRocketCount(), before + 2);
    EXPECT_EQ(store.GetInt("SaveRoot>playerSave>Gun@StickyRocket|Param:ammo"), before + 2);
}

}  // namespace
