/*
 * Checks how a prop reacts to a vehicle, a laser and an explosion, in two kinds: one that swaps
 * itself for a prefab of pieces, and one that is knocked loose and later disappears. The fixture
 * builds the lamp, the pieces and the car, and its handlers count the break events. A test either
 * aims a car at the lamp or calls the damage methods directly, then looks for clones by name. A
 * broken prop is destroyed while the test still runs, so whatever is needed from it has to be read
 * beforehand or held in a Ref.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/GameTypes.h"
#include "game/core/services/Tags.h"
#include "game/vehicles/props/BreakableItem.h"
#include "game/vehicles/props/BreakableItemInstantiate.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace {

// A lamp at the origin, a camera looking along +x and a car without gravity that drives into the lamp along
// +z; the pieces fly along the view, not along the car.
class BreakableItemTest : public coretest::GameTest {
protected:
    // The yaw of 90 degrees turns the camera's forward from +z to +x, across the car's path. A
    // piece's speed along x therefore points to the view, and one along z to the car.
    BreakableItemTest() {
        GameObject* camera = Make("Main Camera");
        camera->SetTag(game::Tags::MainCamera);
        camera->AddComponent<Camera>();
        camera->transform()->SetPosition({-10, 1, 0});
        camera->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    }

    GameObject* Lamp(const std::string& name) {
        GameObject* lamp = Make(name);
        lamp->AddComponent<BoxCollider>()->SetSize({0.3f, 3, 0.3f});
        // Kinematic, so the lamp stands until the item itself releases it; the tests read this
        // flag to tell a loosened prop from a standing one.
        lamp->AddComponent<Rigidbody>()->SetIsKinematic(true);
        lamp->AddComponent<AudioSource>();
        return lamp;
    }
    game::BreakableItemInstantiate* LampWithPieces() {
        auto* breakable = Lamp("Lamp")->AddComponent<game::BreakableItemInstantiate>();
        breakable->Prefab = Pieces();
        breakable->Breaked.Add(this, &BreakableItemTest::OnBreaked);
        return breakable;
    }
    GameObject* Pieces() {
        // Built in the template scene, so it serves as a prefab; the tests search for the copy,
        // whose name ends in "(Clone)".
        GameObject* pieces = GameObject::Create("Pieces", &runtime.templateScene());
        pieces->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
        pieces->AddComponent<Rigidbody>()->SetMass(10);
        pieces->AddComponent<AudioSource>()->SetClip(std::make_shared<AudioClip>("Crash", 1.0f));
        return pieces;
    }
    Rigidbody* Car(float speed, float mass = 1000) {
        GameObject* car = Make("Car");
        car->SetTag(game::Tags::Vehicle);
        // The car is 4 m long, so its front starts at z -1 and the lamp's face is at -0.15: a gap
        // of 0.85 m.
        car->transform()->SetPosition({0, 0, -3});
        car->AddComponent<BoxCollider>()->SetSize({1.8f, 1.4f, 4});
        auto* body = car->AddComponent<Rigidbody>();
        body->SetMass(mass);
        body->SetUseGravity(false);
        body->SetVelocity({0, 0, speed});
        return body;
    }
    // 60 steps of 0.02 s are 1.2 s. Even at 3.9 m/s the car could cover 4.68 m, far more than the
    // gap to the lamp.
    void Drive() { Step(0.02f, 60); }

    void OnBreaked(game::BreakableItemInstantiate*) { ++breaks; }

    int breaks = 0;
};

TEST_F(BreakableItemTest, AVehicleHitBreaksAPropOnlyAboveTheMomentum) {
    struct Case {
        float speed;
        float mass;
        bool tankObject;
        bool breaks;
    };
    // Speed times mass decides: 4.0 x 1000 = 4,000 kg m/s still holds and 4,100 breaks. With
    // tankObject set, 30,000 holds and 33,000 breaks.
    for (const Case& c :
         {Case{3.9f, 1000, false, false}, Case{4.0f, 1000, false, false}, Case{4.1f, 1000, false, true},
          Case{4.1f, 8000, false, true}, Case{30.0f, 1000, true, false}, Case{33.0f, 1000, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.speed << " m/s, " << c.mass << " kg, tank " << c.tankObject);
        breaks = 0;
        game::BreakableItemInstantiate* lamp = LampWithPieces();
        lamp->tankObject = c.tankObject;
        // This Ref reads as null once the lamp is destroyed, while the plain lamp pointer would
        // dangle.
        Ref<GameObject> lampObject = lamp->gameObject();
        Rigidbody* car = Car(c.speed, c.mass);
        Drive();
        GameObject* pieces = GameObject::Find("Pieces(Clone)");
        EXPECT_EQ(breaks, c.breaks ? 1 : 0);
        EXPECT_EQ(lampObject == nullptr, c.breaks);
        EXPECT_EQ(pieces != nullptr, c.breaks);
        // Each case clears its own car, lamp and pieces, or the next search by name could find the
        // old clone.
        Object::DestroyImmediate(car->gameObject());
        if (lampObject)
            Object::DestroyImmediate(lampObject.get());
        if (pieces)
            Object::DestroyImmediate(pieces);
    }
}

TEST_F(BreakableItemTest, ThePiecesReplaceThePropAndFlyAlongTheView) {
    game::BreakableItemInstantiate* lamp = LampWithPieces();
    lamp->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
    const Vector3 at = lamp->transform()->position();
    Car(10);
    GameObject* pieces = nullptr;
    // Stops at the first step that shows the pieces, so their velocity is read before gravity and
    // contacts can change it much.
    for (int i = 0; i < 60 && !pieces; ++i) {
        Step(0.02f);
        pieces = GameObject::Find("Pieces(Clone)");
    }
    ASSERT_NE(pieces, nullptr);
    // At 20 m/s one step of 0.02 s moves the pieces 0.4 m, so half a metre leaves room for a
    // single step.
    EXPECT_LT(Vector3::Distance(pieces->transform()->position(), at), 0.5f);
    EXPECT_LT(Quaternion::Angle(pieces->transform()->rotation(), Quaternion::Euler(0, 30, 0)), 1.0f);
    // 10,000 kg m/s / 50 on 10 kg: 20 m/s along the camera's +x.
    const Vector3 v = pieces->GetComponent<Rigidbody>()->velocity();
    EXPECT_NEAR(v.x, 20, 1.0f);
    EXPECT_LT(std::abs(v.z), 2.0f);
    EXPECT_TRUE(pieces->GetComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(breaks, 1);
}

TEST_F(BreakableItemTest, ABrokenPropBreaksOnceHoweverOftenItIsHit) {
    game::BreakableItemInstantiate* lamp = LampWithPieces();
    // Fetched first, because the lamp is gone after the step below.
    Scene* scene = lamp->gameObject()->scene();
    lamp->OnLaserDamage();
    lamp->OnLaserDamage();
    lamp->DestroyByForce({0, 0, 1000}, 0.5f);
    Step();
    EXPECT_EQ(breaks, 1);
    int pieces = 0;
    // Counts the roots by name, since a single Find could not show a second set of pieces.
    for (GameObject* root : scene->GetRootGameObjects())
        pieces += root->name() == "Pieces(Clone)" ? 1 : 0;
    EXPECT_EQ(pieces, 1);
}

TEST_F(BreakableItemTest, WithoutPiecesAHardHitOnlyLoosensTheProp) {
    GameObject* lampObject = Lamp("Lamp");
    auto* lamp = lampObject->AddComponent<game::BreakableItemInstantiate>();
    // Prefab is left unset here, so the laser and the explosion must leave the lamp kinematic;
    // only the car's 10,000 kg m/s releases it, and even then it does not count as broken.
    lamp->OnLaserDamage();
    lamp->DestroyByForce({0, 0, 1000}, 0.5f);
    Step();
    ASSERT_TRUE(IsAlive(lampObject));
    EXPECT_TRUE(lampObject->GetComponent<Rigidbody>()->isKinematic());
    Car(10);
    Drive();
    ASSERT_TRUE(IsAlive(lampObject));
    EXPECT_FALSE(lampObject->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_FALSE(lamp->Broken());
}

TEST_F(BreakableItemTest, AnExplosionPassesItsPushOnToBreakablePieces) {
    game::BreakableItemInstantiate* lamp = LampWithPieces();
    // The first pieces break again into the final ones.
    GameObject* halves = GameObject::Create("Halves", &runtime.templateScene());
    // The halves must take over the lamp's prefab before the next line replaces it; the other way
    // round they would name themselves as their own pieces.
    halves->AddComponent<game::BreakableItemInstantiate>()->Prefab = lamp->Prefab;
    lamp->Prefab = halves;
    lamp->DestroyByForce({0, 0, 1000}, 0.5f);
    Step();
    // Only the lamp has a handler, so the break of the halves is not counted.
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(GameObject::Find("Halves(Clone)"), nullptr);
    EXPECT_NE(GameObject::Find("Pieces(Clone)"), nullptr);
}

class LooseBreakableItemTest : public BreakableItemTest {
protected:
    game::BreakableItem* LooseLamp() {
        auto* item = Lamp("Lamp")->AddComponent<game::BreakableItem>();
        item->Breaked.Add(this, &LooseBreakableItemTest::OnLooseBreaked);
        return item;
    }
    void OnLooseBreaked(game::BreakableItem*) { ++looseBreaks; }
    int looseBreaks = 0;
};

TEST_F(LooseBreakableItemTest, AHardHitKnocksItLooseAndItDisappearsAfterThirtySeconds) {
    game::BreakableItem* lamp = LooseLamp();
    Ref<GameObject> lampObject = lamp->gameObject();
    Car(4.1f);
    Drive();
    ASSERT_TRUE(lampObject);
    EXPECT_TRUE(lamp->Broken());
    EXPECT_FALSE(lampObject->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(looseBreaks, 1);
    // The hit comes about 0.2 s into the drive, so 29 s and 31.5 s lie on either side of its
    // thirty seconds.
    StepTo(29.0f);
    EXPECT_TRUE(lampObject);
    StepTo(31.5f);
    EXPECT_FALSE(lampObject);
    EXPECT_EQ(looseBreaks, 1);
}

TEST_F(LooseBreakableItemTest, AWeakHitLeavesItStanding) {
    game::BreakableItem* lamp = LooseLamp();
    Car(3.9f);
    Drive();
    EXPECT_FALSE(lamp->Broken());
    EXPECT_TRUE(lamp->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(looseBreaks, 0);
}

TEST_F(LooseBreakableItemTest, AnExplosionPushesItByItsMass) {
    game::BreakableItem* lamp = LooseLamp();
    auto* body = lamp->GetComponent<Rigidbody>();
    body->SetMass(20);
    body->SetUseGravity(false);
    // The mass cancels out: 40 kg would get 200 N and again reach 0.1 m/s in one step.
    lamp->DestroyByForce({0, 0, 100}, 0.5f);
    Step(0.02f);
    // force 100 x (20 kg x 0.5) / 10 = 100 N for one 0.02 s step on 20 kg: 0.1 m/s.
    EXPECT_NEAR(body->velocity().z, 0.1f, 0.01f);
    EXPECT_EQ(looseBreaks, 1);
}

}  // namespace

namespace {

TEST_F(BreakableItemTest, TheStreetLampOfTheContentBreaksIntoItsPieces) {
    game::RegisterTypes();
    Ref<GameObject> lamp =
        Instantiate(Resources::Load<GameObject>("Props/Lamp"), {5, 0, 5}, Quaternion::identity);
    ASSERT_NE(lamp, nullptr);
    lamp->GetComponent<game::BreakableItemInstantiate>()->OnLaserDamage();
    // Searched without a step in between, so the clone must exist when the damage call returns,
    // and its position can be compared exactly.
    GameObject* pieces = GameObject::Find("BrokenLamp(Clone)");
    ASSERT_NE(pieces, nullptr);
    EXPECT_EQ(pieces->transform()->position(), Vector3(5, 0, 5));
    Step();
    EXPECT_FALSE(lamp);
    EXPECT_GT(pieces->GetComponent<Rigidbody>()->velocity().x, 0.0f);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

}  // namespace
