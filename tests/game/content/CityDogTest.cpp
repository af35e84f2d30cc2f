// The player's default dog on the generated city: it follows him down the street and bites a man who
// punches him.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/services/Tags.h"
#include "game/gameplay/dogs/Dog.h"
#include "game/gameplay/dogs/DogManager.h"
#include "tests/game/content/CityGameScene.h"

using namespace engine;
using namespace game;

namespace {

class CityDogTest : public contenttest::CityGameScene {};

TEST_F(CityDogTest, TheDefaultDogFollowsThePlayerAndBitesAManWhoPunchesHim) {
    Step(0.02f, 5);
    GameObject* player = GameObject::FindWithTag(Tags::Player);
    ASSERT_NE(player, nullptr);
    auto* dogs = ServiceLocator::Get<DogManager>();
    ASSERT_NE(dogs, nullptr);
    ASSERT_FALSE(dogs->Dogs().empty());
    Dog* dog = dogs->Dogs().front().get();
    // He walks 12 m down the sidewalk (moved, as a teleport would); the dog catches up.
    const Vector3 start = player->transform()->position();
    player->transform()->SetPosition(start + Vector3(0, 0, 12));
    float seconds = 0.0f;
    while (seconds < 10.0f &&
           Vector3::Distance(dog->transform()->position(), player->transform()->position()) > 3.5f) {
        Step(0.02f);
        seconds += 0.02f;
    }
    EXPECT_LT(Vector3::Distance(dog->transform()->position(), player->transform()->position()), 3.5f);
    EXPECT_GT(seconds, 1.0f) << "it ran there, it was not put there";

    // One of the people in the streets comes up and punches him.
    Health* man = nullptr;
    for (Health* health : FindObjectsOfType<Health>())
        if (health->gameObject()->CompareTag(Tags::Enemy) && health->gameObject()->layer() == 12 &&
            health->gameObject()->name().starts_with("Pedestrian"))
            man = health;
    ASSERT_NE(man, nullptr);
    man->transform()->SetPosition(player->transform()->position() + Vector3(0, 0, 2));
    Step(0.02f, 2);
    const float full = man->GetCurrentHealthNumeric();
    player->GetComponent<Health>()->ApplyDamage(5.0f, DamageTypes::Punch, man->gameObject());
    seconds = 0.0f;
    while (seconds < 6.0f && man->GetCurrentHealthNumeric() >= full) {
        Step(0.02f);
        seconds += 0.02f;
    }
    EXPECT_LT(man->GetCurrentHealthNumeric(), full) << "the dog bit him";
    EXPECT_LT(Vector3::Distance(dog->transform()->position(), man->transform()->position()), 2.0f);
}

}  // namespace
