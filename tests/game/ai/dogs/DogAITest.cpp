/*
 * Runs the companion dog's AI in a small live scene and checks when it follows, attacks, dies and
 * earns experience. The fixture builds the world in its constructor and steps one frame to get the
 * dog from its manager. The tests then act through the same paths as play: damage to the player
 * names an attacker, the target manager takes or queues him, and the state machine changes state
 * as frames are stepped. Time moves only through Step, so checks placed right after a damage call
 * see what the damage event did by itself, while state checks need a frame first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/ai/dogs/DogAIController.h"
#include "game/ai/dogs/DogAIStateMachine.h"
#include "game/ai/dogs/DogAIStates.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/saves/DogSaveEntity.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/Tags.h"
#include "game/core/settings/ConfigContainer.h"
#include "game/core/settings/DogSettings.h"
#include "game/core/settings/GameConfigScriptableObject.h"
#include "game/core/settings/SettingsManager.h"
#include "game/gameplay/dogs/Dog.h"
#include "game/gameplay/dogs/DogManager.h"
#include "game/gameplay/dogs/DogSpot.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace dogtest {

// The player's default dog (the shipped husky template) beside a player on a 60 x 60 m baked floor, with
// the camera behind the player looking north (+z) and people to fight on the enemy layer.
class DogAITest : public coretest::GameTest {
protected:
    DogAITest() {
        // Stored preferences outlive a test, so they are cleared before anything in the scene can
        // read them.
        PlayerPrefs::DeleteAll();
        for (auto [layer, name] : {std::pair{10, "Impact"}, std::pair{11, "Player"}, std::pair{12, "Enemy"}})
            runtime.settings().SetLayerName(layer, name);
        NavMeshBuildSource floor;
        floor.shape = NavMeshBuildSourceShape::Box;
        // The box is 1 m thick and centred at -0.5, which puts its top at y = 0, the height at
        // which the bodies are placed.
        floor.transform = Matrix4x4::TRS({0, -0.5f, 0}, Quaternion::identity, Vector3::one);
        floor.size = {60, 1, 60};
        NavMeshBuildSettings bake;
        bake.voxelSize = 0.2f;
        bake.tileSize = 32;
        bake.buildThreads = 2;
        NavMeshBuilder::BuildNavMesh({floor}, bake);
        // The navigation mesh guides agents but is no collider, so the same 60 x 60 m slab is
        // built again for physics, also with its top at y = 0.
        ground = Make("Ground");
        auto* box = ground->AddComponent<BoxCollider>();
        box->SetSize({60, 1, 60});
        box->SetCenter({0, -0.5f, 0});
        player = Body("Player", game::Tags::Player, 11, {0, 0, 0});
        GameObject* camera = Make("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        camera->transform()->SetPosition({0, 1.5f, -3});
        Make("Config")->AddComponent<game::ConfigContainer>()->gameConfig = &config;
        saves = Make("Saves")->AddComponent<game::SaveEntities>();
        GameObject* dogs = Make("Dogs");
        // The holder stays inactive until the spot has its place and slot and the manager is
        // added, so the manager wakes with a complete primary spot beneath it.
        dogs->SetActive(false);
        GameObject* spotObject = Make("Spot", dogs);
        spotObject->transform()->SetPosition({1.5f, 0, -1});
        spotObject->AddComponent<game::DogSpot>()->slot = game::DogSlot::Primary;
        manager = dogs->AddComponent<game::DogManager>();
        dogs->SetActive(true);
        Step(0.02f);
        // An empty list gives null here instead of a crash. SetUp turns that into a failure,
        // because gtest's fatal assertions cannot be used in a constructor.
        dog = manager->Dogs().empty() ? nullptr : manager->Dogs().front().get();
        spot = spotObject->transform();
    }

    void SetUp() override {
        ASSERT_NE(dog, nullptr);
        ASSERT_NE(dog->AIController(), nullptr);
        ASSERT_NE(dog->GetComponent<NavMeshAgent>(), nullptr) << "the dog template walks on the mesh";
    }

    // A standing body with health and a capsule: a person on `layer` (12: the people who fight the player).
    GameObject* Body(const std::string& name, const std::string& tag, int layer, const Vector3& at) {
        // Built inactive so that the components wake with the tag, layer and capsule already set.
        // The capsule is 1.8 m high and centred at 0.9, so its foot is at the given point. The
        // kinematic body neither falls nor gets pushed, which keeps the distances in the tests
        // fixed.
        GameObject* o = Make(name);
        o->SetActive(false);
        o->SetTag(tag);
        o->SetLayer(layer);
        o->transform()->SetPosition(at);
        auto* capsule = o->AddComponent<CapsuleCollider>();
        capsule->SetHeight(1.8f);
        capsule->SetCenter({0, 0.9f, 0});
        o->AddComponent<Rigidbody>()->SetIsKinematic(true);
        o->AddComponent<game::Health>();
        o->SetActive(true);
        return o;
    }
    GameObject* Man(const std::string& name, const Vector3& at) {
        return Body(name, game::Tags::Enemy, 12, at);
    }
    game::Health* HealthOf(GameObject* o) { return o->GetComponent<game::Health>(); }
    game::DogTargetManager* Targets() { return dog->AIController()->GetTargetManager(); }
    game::AIState* State() { return dog->AIController()->StateMachine()->Current(); }
    template <typename T>
    bool In() {
        // The cast of a null state is null, so this is also false when no state is current.
        return dynamic_cast<T*>(State()) != nullptr;
    }
    float DogDistance(const Vector3& to) { return Vector3::Distance(dog->transform()->position(), to); }
    // Read from the save at the moment of the call, so a test takes the value before and after an
    // event and compares the two.
    int Experience() { return saves->PlayerSave()->GetDogSave(dog->Settings->ID())->experience; }

    template <typename F>
    bool StepUntil(F condition, float seconds) {
        // The condition is tested before each frame, so one that already holds costs no time, and
        // once more after the last frame. A limit of 0.5 s allows about 25 frames.
        for (float t = 0.0f; t < seconds; t += 0.02f) {
            if (condition())
                return true;
            Step(0.02f);
        }
        return condition();
    }

    game::GameConfigScriptableObject config;
    GameObject* ground = nullptr;
    GameObject* player = nullptr;
    game::SaveEntities* saves = nullptr;
    game::DogManager* manager = nullptr;
    game::Dog* dog = nullptr;
    Transform* spot = nullptr;
};

TEST_F(DogAITest, TheDogFollowsItsSpotRunningWhenFarAndStopsWithinItsStopDistance) {
    Step(0.02f, 10);
    EXPECT_TRUE(In<game::DogAIStateIdle>()) << "it starts at its spot";
    // The spot jumps from z = -1 to z = 12, 13 m away, so after the half second below the dog is
    // still well over 5 m short of it.
    spot->SetPosition({1.5f, 0, 12});
    ASSERT_TRUE(StepUntil([&] { return In<game::DogAIStateFollow>(); }, 0.5f));
    Step(0.02f, 25);
    auto* agent = dog->GetComponent<NavMeshAgent>();
    EXPECT_FLOAT_EQ(agent->speed, dog->Settings->RunSpeed()) << "more than 5 m from its spot it runs";
    ASSERT_TRUE(StepUntil([&] { return In<game::DogAIStateIdle>(); }, 10.0f));
    EXPECT_LE(DogDistance(spot->position()), 3.2f);
    EXPECT_GE(DogDistance(spot->position()), 1.2f) << "it stops short, within its drawn stop distance";
}

TEST_F(DogAITest, AManWhoPunchesThePlayerIsChasedAndBittenAndHisDeathEarnsExperience) {
    GameObject* man = Man("Puncher", {0, 0, 10});
    Step(0.02f, 5);
    HealthOf(player)->ApplyDamage(5.0f, game::DamageTypes::Punch, man);
    EXPECT_EQ(Targets()->Target(), man);
    struct Bites {
        int count = 0;
        float damage = 0.0f;
        void OnDamage(float d, int type, GameObject*) {
            // Other damage is ignored, so the fatal shot later in the test does not count as a
            // bite.
            if (type == game::DamageTypes::Bite) {
                ++count;
                damage = d;
            }
        }
    } bites;
    HealthOf(man)->OnDamage.Add(&bites, &Bites::OnDamage);
    ASSERT_TRUE(StepUntil([&] { return In<game::DogAIStateAttack>(); }, 8.0f));
    ASSERT_TRUE(StepUntil([&] { return bites.count > 0; }, 2.0f));
    EXPECT_FLOAT_EQ(bites.damage, dog->Damage);
    // Taken after the bite, so the gain measured below comes from the death alone.
    const int before = Experience();
    HealthOf(man)->ApplyDamage(10000.0f, game::DamageTypes::Shot, player);
    EXPECT_GT(Experience(), before) << "a death the dog took part in is its kill";
    EXPECT_FALSE(Targets()->HasTarget());
    HealthOf(man)->OnDamage.Remove(&bites, &Bites::OnDamage);
}

TEST_F(DogAITest, ASecondAttackerWaitsInTheQueueAndIsTakenWhenTheFirstDies) {
    GameObject* first = Man("First", {-6, 0, 8});
    GameObject* second = Man("Second", {6, 0, 8});
    // Tagged as an enemy but on layer 0, so his punch shows that the layer decides who is queued.
    GameObject* stranger = Body("Stranger", game::Tags::Enemy, 0, {0, 0, 4});
    Step(0.02f);
    HealthOf(player)->ApplyDamage(1.0f, game::DamageTypes::Shot, first);
    HealthOf(player)->ApplyDamage(1.0f, game::DamageTypes::Punch, second);
    HealthOf(player)->ApplyDamage(1.0f, game::DamageTypes::Punch, stranger);
    // The second man hits again while he is waiting; the queue must still hold one entry.
    HealthOf(player)->ApplyDamage(1.0f, game::DamageTypes::Burn, second);
    EXPECT_EQ(Targets()->Target(), first) << "the dog keeps the target it has";
    ASSERT_EQ(Targets()->Queue().size(), 1u) << "only attackers on the enemy layer, each once";
    const int before = Experience();
    // No frame has run since the first man became the target, so the dog cannot have bitten him
    // and has no part in this death.
    HealthOf(first)->ApplyDamage(10000.0f, game::DamageTypes::Shot, player);
    EXPECT_EQ(Targets()->Target(), second);
    EXPECT_EQ(Experience(), before) << "a death by other hands earns nothing";
}

// A target the dog bit that then leaves without dying (here: the player runs 100 m away) takes its
// assistance with it; when the dog later takes him again and someone else kills him, it is no kill.
TEST_F(DogAITest, AssistanceForATargetThatLeftWithoutDyingIsForgotten) {
    GameObject* man = Man("Puncher", {0, 0, 3});
    Step(0.02f, 5);
    HealthOf(player)->ApplyDamage(1.0f, game::DamageTypes::Punch, man);
    const float full = HealthOf(man)->GetCurrentHealthNumeric();
    ASSERT_TRUE(StepUntil([&] { return HealthOf(man)->GetCurrentHealthNumeric() < full; }, 8.0f));
    // The man stands at z = 3, so this puts 203 m between him and the player.
    player->transform()->SetPosition({0, 0, -200});
    Step(0.02f, 2);
    EXPECT_FALSE(Targets()->HasTarget());
    player->transform()->SetPosition({0, 0, 0});
    // Set directly, with no frame before the fatal shot, so no new bite can earn the assistance
    // again.
    Targets()->SetTarget(man);
    const int before = Experience();
    HealthOf(man)->ApplyDamage(10000.0f, game::DamageTypes::Shot, player);
    EXPECT_EQ(Experience(), before);
}

TEST_F(DogAITest, ThePlayersCommandPicksPeopleAndRidersButNeverCars) {
    GameObject* car = Body("Car", game::Tags::Vehicle, 0, {0, 0, 8});
    car->SetActive(false);
    car->AddComponent<game::VehicleComponents>();
    car->SetActive(true);
    Step(0.02f);
    dog->AttackTargetInDirection();
    EXPECT_FALSE(Targets()->HasTarget()) << "a parked car is no target";
    // Moved 20 m aside, out of the camera's line. The man is 0.5 m off centre at 15 m from the
    // camera, about 2 degrees, so the pick does not need an exact aim.
    car->transform()->SetPosition({20, 0, 8});
    GameObject* man = Man("Man", {0.5f, 0, 12});
    Step(0.02f);
    dog->AttackTargetInDirection();
    EXPECT_EQ(Targets()->Target(), man);
}

TEST_F(DogAITest, TheDogTurnsToATargetBehindItBeforeItBites) {
    // 0.9 m behind the dog's spot, close enough that the attack state starts without a chase and
    // turning is what remains to be done.
    GameObject* man = Man("Man", {1.5f, 0, -1.9f});
    Step(0.02f, 5);
    dog->transform()->SetRotation(Quaternion::Euler(0, 0, 0));  // facing away, north
    Targets()->SetTarget(man);
    Step(0.02f);
    ASSERT_TRUE(In<game::DogAIStateAttack>());
    const float full = HealthOf(man)->GetCurrentHealthNumeric();
    Step(0.02f, 2);
    EXPECT_FLOAT_EQ(HealthOf(man)->GetCurrentHealthNumeric(), full) << "no bite while it faces away";
    ASSERT_TRUE(StepUntil([&] { return HealthOf(man)->GetCurrentHealthNumeric() < full; }, 3.0f));
    Vector3 toMan = man->transform()->position() - dog->transform()->position();
    // Height is dropped so that the facing is compared on the ground plane. A dot product above
    // 0.8 means the man is within about 37 degrees of straight ahead.
    toMan.y = 0;
    EXPECT_GT(Vector3::Dot(toMan.normalized(), dog->transform()->forward()), 0.8f);
}

TEST_F(DogAITest, ADeadDogLiesDeadUntilRevived) {
    Step(0.02f, 3);
    dog->Health->Kill(0);
    Step(0.02f);
    EXPECT_TRUE(In<game::DogAIStateDead>());
    EXPECT_TRUE(saves->PlayerSave()->GetDogSave(dog->Settings->ID())->isDead)
        << "the died message reached it";
    // Another 0.4 s shows that the dead state holds by itself and does not slip back to idle or
    // follow.
    Step(0.02f, 20);
    EXPECT_TRUE(In<game::DogAIStateDead>());
    dog->Revive();
    Step(0.02f);
    EXPECT_TRUE(In<game::DogAIStateIdle>());
}

}  // namespace dogtest
