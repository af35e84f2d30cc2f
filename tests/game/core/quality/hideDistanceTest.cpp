/*
 * Checks a culling script that hides an object's parts and its other behaviours while the player
 * is too far away. The script compares the distance with a limit taken from the quality
 * preference, at a check every two seconds, so the tests move the player and then step to a given
 * time. Disabling the script or resetting it shows everything again and stops the checks until it
 * is next enabled. The script looks for the player by tag at its checks, so a player may appear
 * late or be replaced.
 */
#include "game/core/quality/hideDistance.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/game/core/GameTest.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector3;

// A behaviour that only shows whether it is enabled.
class Blinker : public engine::MonoBehaviour {};

class hideDistanceTest : public coretest::GameTest {
protected:
    hideDistanceTest() {
        runtime.settings().AddTag(game::Tags::Interaction);
        PlayerPrefs::SetStore(&store);
        player = Make("player");
        player->SetTag(game::Tags::Player);
        world = Make("world");
    }
    // PlayerPrefs would otherwise keep pointing at a store that is destroyed with the fixture.
    ~hideDistanceTest() override { PlayerPrefs::SetStore(nullptr); }

    // A culled object under the world root at the distance along x, with parts and a second behaviour.
    game::hideDistance* Culled(float x) {
        // The parent matters: an object without one stops its own culling at the first check.
        object = Make("house", world);
        object->transform()->SetPosition(Vector3(x, 0, 0));
        other = object->AddComponent<Blinker>();
        spare = object->AddComponent<Blinker>();
        part = Make("roof", object);
        cull = object->AddComponent<game::hideDistance>();
        return cull;
    }

    engine::PreferenceStore store;
    GameObject* player = nullptr;
    GameObject* world = nullptr;
    GameObject* object = nullptr;
    GameObject* part = nullptr;
    Blinker* other = nullptr;
    Blinker* spare = nullptr;
    game::hideDistance* cull = nullptr;
};

TEST_F(hideDistanceTest, TheQualityPreferenceChoosesTheDistance) {
    // No preference is stored yet, and the limit is the same as for quality 0.
    EXPECT_EQ(Culled(0)->maxDistance, 30);
    const std::vector<std::pair<int, int>> cases = {{0, 30}, {1, 45}, {2, 70}, {3, 80}, {7, 50}, {-1, 50}};
    for (const auto& [quality, distance] : cases) {
        PlayerPrefs::SetInt("Quality", quality);
        // A new component for each case, because the limit is chosen when the component is added.
        // Values outside 0 to 3 give 50.
        EXPECT_EQ(Make("o", world)->AddComponent<game::hideDistance>()->maxDistance, distance) << quality;
    }
}

TEST_F(hideDistanceTest, FarObjectsHideTheirPartsAndShowThemOnReturn) {
    // One unit beyond the limit of 30, with the player at the origin.
    Culled(31);
    spare->SetEnabled(false);
    StepTo(1.75f);
    EXPECT_TRUE(part->activeSelf());  // the first check comes 2 seconds after enabling
    StepTo(2.0f);
    EXPECT_FALSE(cull->IsVisible());
    EXPECT_FLOAT_EQ(cull->PlayerDistance(), 31.0f);
    EXPECT_FALSE(part->activeSelf());
    EXPECT_FALSE(other->enabled());
    // The object itself and its culling stay on, so that it can show itself again.
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(cull->enabled());

    // The player is now 29 away, inside the limit, but nothing changes before the next check at 4
    // seconds.
    player->transform()->SetPosition(Vector3(2, 0, 0));
    StepTo(3.75f);
    EXPECT_FALSE(part->activeSelf());
    StepTo(4.0f);
    EXPECT_TRUE(cull->IsVisible());
    EXPECT_TRUE(part->activeSelf());
    EXPECT_TRUE(other->enabled());
    EXPECT_FALSE(spare->enabled());  // disabled before hiding, disabled after
}

TEST_F(hideDistanceTest, TaggedPartsAndThoseAfterTheFirstBodyStayShown) {
    Culled(100);
    GameObject* enemy = Make("guard", part);
    enemy->SetTag(game::Tags::Enemy);
    GameObject* door = Make("door", object);
    door->SetTag(game::Tags::Interaction);
    GameObject* car = Make("car", object);
    car->AddComponent<engine::Rigidbody>();
    GameObject* after = Make("after", object);
    // Parts are collected at creation, so make the culling again now that they exist.
    engine::Object::DestroyImmediate(cull);
    cull = object->AddComponent<game::hideDistance>();
    StepTo(2.0f);
    EXPECT_FALSE(cull->IsVisible());
    EXPECT_FALSE(part->activeSelf());
    // The guard sits under the hidden roof; what is checked is that its own flag was left alone
    // because of its tag.
    EXPECT_TRUE(enemy->activeSelf());
    EXPECT_TRUE(door->activeSelf());
    EXPECT_FALSE(car->activeSelf());  // the first part with a body is hidden, and the walk ends there
    // This object was made after the car and so comes later in the walk, which has already ended.
    EXPECT_TRUE(after->activeSelf());
}

TEST_F(hideDistanceTest, ARootObjectStopsAtItsFirstCheck) {
    GameObject* root = Make("tower");
    root->transform()->SetPosition(Vector3(500, 0, 0));
    GameObject* top = Make("top", root);
    auto* rootCull = root->AddComponent<game::hideDistance>();
    StepTo(2.0f);
    // At 500 units it is far beyond the limit, yet without a parent it stops instead of hiding,
    // and the later checks do not come.
    EXPECT_TRUE(rootCull->IsStopped());
    StepTo(6.0f);
    EXPECT_TRUE(rootCull->IsVisible());
    EXPECT_TRUE(top->activeSelf());
}

TEST_F(hideDistanceTest, DisablingShowsEverythingWithoutReenablingItself) {
    Culled(31);
    StepTo(2.0f);
    ASSERT_FALSE(part->activeSelf());
    cull->SetEnabled(false);
    EXPECT_TRUE(cull->IsStopped());
    EXPECT_TRUE(cull->IsVisible());
    // No frame runs in between: the parts are back as soon as the component is disabled.
    EXPECT_TRUE(part->activeSelf());
    EXPECT_TRUE(other->enabled());
    // Showing turns the other behaviours back on, and the culling sits among them on the same
    // object; it must leave itself out or it would undo the disabling.
    EXPECT_FALSE(cull->enabled());
    StepTo(6.0f);
    EXPECT_TRUE(part->activeSelf());
}

TEST_F(hideDistanceTest, ResetStatsShowsAndSuspendsUntilEnabledAgain) {
    Culled(31);
    StepTo(2.0f);
    cull->ResetStats();
    EXPECT_TRUE(cull->IsStopped());
    EXPECT_TRUE(part->activeSelf());
    EXPECT_TRUE(other->enabled());
    // The object is still 31 away, so a running check at 4 or 6 seconds would have hidden it
    // again.
    StepTo(6.0f);
    EXPECT_TRUE(part->activeSelf());
    cull->SetEnabled(false);
    cull->SetEnabled(true);
    // Enabling at 6 seconds starts a new wait of two, so the first check falls at 8.
    StepTo(8.0f);
    EXPECT_FALSE(part->activeSelf());
}

TEST_F(hideDistanceTest, AHiddenObjectCanBeDestroyed) {
    Culled(31);
    StepTo(2.0f);
    engine::Object::Destroy(object);
    // Nothing is asserted: the test passes when the deferred destruction of a hidden object, and
    // then that of its parent, run through.
    Step(0.25f, 2);
    engine::Object::DestroyImmediate(world);
    Step(0.25f);
}

}  // namespace

namespace {

TEST_F(hideDistanceTest, APlayerMadeLaterOrMadeAgainIsFoundAtTheNextCheck) {
    engine::Object::DestroyImmediate(player);
    Culled(31);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);  // no player yet is not a fault
    // With no player there is no distance to judge, so the parts stay shown and the checks go on.
    StepTo(2.0f);
    EXPECT_TRUE(part->activeSelf());
    GameObject* later = Make("later player");
    later->SetTag(game::Tags::Player);
    // The new player stands at the origin, 31 away, which is beyond the limit of 30.
    StepTo(4.0f);
    EXPECT_FALSE(part->activeSelf());
    // A new player close by (after a switch of character) shows it again.
    engine::Object::DestroyImmediate(later);
    GameObject* switched = Make("switched player");
    switched->SetTag(game::Tags::Player);
    // From x 30 the house at 31 is one unit away.
    switched->transform()->SetPosition({30, 0, 0});
    StepTo(6.0f);
    EXPECT_TRUE(part->activeSelf());
}

}  // namespace
