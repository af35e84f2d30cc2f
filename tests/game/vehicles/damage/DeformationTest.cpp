// The consequences of dents on a vehicle built in code: health damage capped at each part's share of the
// vehicle and only with a driver, one evaluation per burst, a zero main volume refused, the driver thrown
// out through a crushed door once, a wheel lost, a part falling off and hidden far from the player, the
// tank's flattening and squash area, and the low-quality squash of the sedan.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/deform/DeformablePart.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMesh.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/vehicles/damage/Deformation.h"
#include "game/vehicles/damage/DeformationController.h"
#include "game/vehicles/damage/Destroy.h"
#include "game/vehicles/damage/DropOff.h"
#include "game/vehicles/tank/TankManager.h"
#include "tests/game/vehicles/VehicleScene.h"

using namespace engine;

namespace vehicletest {
namespace {

class DeformationTest : public VehicleScene {
protected:
    // A 2 x 1 x 4 m vehicle standing still 3 m up: a dentable body (no collider of its own), a 2 x 0.5 x
    // 0.5 m bumper that falls off, one wheel at the front left, and the seat at the left; 1,000 health.
    void MakeVehicle(bool rootCollider = true) {
        car = Make("Car");
        car->SetActive(false);
        car->transform()->SetPosition({0, 3, 0});
        if (rootCollider)
            car->AddComponent<BoxCollider>()->SetSize({2, 1, 4});
        car->AddComponent<Rigidbody>()->SetIsKinematic(true);
        health = car->AddComponent<game::Health>();
        health->maxHealth = 1000;
        hub = car->AddComponent<game::VehicleComponents>();
        hub->sitPoint = Make("Sit Point", car)->transform();
        hub->sitPoint->SetLocalPosition({-0.5f, -0.3f, 0});
        body = Dentable("Body", {0, 0, 0}, {2, 1, 4}, false);
        bumper = Dentable("Bumper", {0, 0, 2.25f}, {2, 0.5f, 0.5f}, true);
        GameObject* wheel = Make("Wheel", car);
        wheel->transform()->SetLocalPosition({-1.1f, -0.5f, 1.5f});
        wheelCollider = wheel->AddComponent<WheelCollider>();
        wheelCollider->SetRadius(0.35f);
        auto* controller = car->AddComponent<game::DeformationController>();
        controller->mainCabs = {body->gameObject()};
        controller->parts = {bumper->gameObject()};
        deformation = car->AddComponent<game::Deformation>();
        deformation->body = body->gameObject();
        deformation->wheels = {wheel};
        deformation->wheelColliders = {wheelCollider};
        deformation->kickOutRelated = {bumper->GetComponent<game::DropOff>()};
        car->SetActive(true);
        Step(kFrame);
    }
    engine::DeformablePart* Dentable(const std::string& name, const Vector3& at, const Vector3& size,
                                     bool drops) {
        GameObject* o = Make(name, car);
        o->transform()->SetLocalPosition(at);
        o->transform()->SetLocalScale(size);
        o->AddComponent<MeshFilter>()->SetSharedMesh(CreatePrimitiveMesh(PrimitiveType::SubdividedCube));
        if (drops) {
            o->AddComponent<BoxCollider>();
            o->AddComponent<game::DropOff>();
        }
        auto* part = o->AddComponent<engine::DeformablePart>();
        part->hardness = 0.0f;
        return part;
    }
    // Pushes every vertex of the part as far as it goes.
    static void Crush(engine::DeformablePart* part, const Vector3& direction) {
        part->radius = 10.0f;
        for (int i = 0; i < 4; ++i)
            part->DeformAt(part->transform()->position(), direction);
    }
    float Lost() const { return health->maxHealth - health->GetCurrentHealthNumeric(); }
    void SeatSomebody() { hub->driver = Make("Somebody")->transform(); }

    GameObject* car = nullptr;
    game::Health* health = nullptr;
    game::VehicleComponents* hub = nullptr;
    engine::DeformablePart* body = nullptr;
    engine::DeformablePart* bumper = nullptr;
    WheelCollider* wheelCollider = nullptr;
    game::Deformation* deformation = nullptr;
};

TEST_F(DeformationTest, ACrushedPartCostsAtMostItsShareOfTheVehicleAndOnlyOnce) {
    MakeVehicle();
    SeatSomebody();
    Crush(bumper, Vector3::back);
    Seconds(0.4f);
    // The bumper's 0.5 m3 of the main collider's 8 m3, however far beyond its full count it is crushed.
    EXPECT_NEAR(Lost(), 1000.0f * 0.5f / 8.0f, 0.5f);
    Crush(bumper, Vector3::back);
    Seconds(0.4f);
    EXPECT_NEAR(Lost(), 1000.0f * 0.5f / 8.0f, 0.5f);
    EXPECT_NEAR(deformation->TotalDamagePercentage(), 0.5f / 8.0f, 1e-3f);
}

TEST_F(DeformationTest, ABurstOfDentsIsEvaluatedOnceAfterTheLastAndAnEmptyVehicleLosesNothing) {
    MakeVehicle();
    int hits = 0;
    health->OnDamage.Add(
        game::Delegate<float, int, GameObject*>(car, [&](float, int, GameObject*) { ++hits; }));
    bumper->radius = 0.3f;
    bumper->DeformAt(bumper->transform()->position(), Vector3::back * 0.1f);  // nobody drives: free
    Seconds(0.4f);
    EXPECT_EQ(hits, 0);

    SeatSomebody();
    for (int i = 0; i < 3; ++i) {
        bumper->DeformAt(bumper->transform()->position() + Vector3(0.3f * static_cast<float>(i), 0, 0),
                         Vector3::back * 0.1f);
        Seconds(0.1f);
    }
    Seconds(0.16f);  // 0.26 s after the third
    EXPECT_EQ(hits, 0);
    Seconds(0.1f);
    EXPECT_EQ(hits, 1);
}

TEST_F(DeformationTest, AVehicleWithoutACollliderOfItsOwnTakesNoDamageAndSaysSo) {
    MakeVehicle(false);
    SeatSomebody();
    Crush(bumper, Vector3::back);
    Seconds(0.4f);
    EXPECT_EQ(Lost(), 0.0f);
    EXPECT_TRUE(std::isfinite(health->GetCurrentHealthNumeric()));
    EXPECT_TRUE(log.Contains(LogType::Warning,
                             "Vehicle 'Car' has no collider of its own: its dents cost no health."));
}

TEST_F(DeformationTest, ACrushedSeatThrowsTheDriverOutOnceWithTheDoorPartsAndADeepDentTakesTheWheel) {
    MakeVehicle();
    GameObject* npc = MakePedestrian({10, 0, 0});
    CarDriverOf(npc)->RunDirectlySitting(hub);
    Step(kFrame);
    ASSERT_EQ(hub->driver.get(), npc->transform());
    body->maxDeformation = 2.0f;
    // Near the seat's anchor (ahead of the seat and half a metre up), pushed in by 0.3 m.
    body->radius = 0.8f;
    body->DeformAt(hub->sitPoint->position() + Vector3(0, 0.5f, 1), Vector3::right * 0.3f);
    Seconds(0.4f);
    EXPECT_TRUE(deformation->IsKickedOut());
    EXPECT_FALSE(CarDriverOf(npc)->Running());
    EXPECT_TRUE(npc->GetComponent<game::RagdollHelper>()->Ragdolled());
    EXPECT_TRUE(bumper->GetComponent<game::DropOff>()->IsDroppedOff());
    EXPECT_TRUE(wheelCollider->gameObject()->activeSelf());

    // The wheel goes only when the body near it (the corner past the wheel) has moved more than a metre.
    body->radius = 0.5f;
    const Vector3 corner = car->transform()->position() + Vector3(-1, -0.5f, 2);
    body->DeformAt(corner, Vector3::right * 0.8f);
    Seconds(0.4f);
    EXPECT_TRUE(wheelCollider->gameObject()->activeSelf());
    body->DeformAt(corner + Vector3::right * 0.8f, Vector3::right * 0.4f);  // where the corner is now
    // (the fallen bumper's own dents on landing put the evaluation off a little)
    EXPECT_TRUE(Until([&] { return !wheelCollider->gameObject()->activeSelf(); }, 3));
    EXPECT_NEAR(wheelCollider->radius(), 0.001f, 1e-6f);
}

TEST_F(DeformationTest, AFallenPartIsLooseAndHiddenOnceThePlayerIsFarAway) {
    MakeVehicle();
    MakePlayer({0, 0, -10});
    bumper->GetComponent<game::DropOff>()->impactLimit = 0.1f;
    bumper->radius = 10.0f;
    bumper->DeformAt(bumper->transform()->position(), Vector3::back * 0.05f);
    ASSERT_LE(bumper->structuralDamage(), 0.1f);
    EXPECT_FALSE(bumper->GetComponent<game::DropOff>()->IsDroppedOff());
    bumper->DeformAt(bumper->transform()->position(), Vector3::back * 0.2f);
    ASSERT_TRUE(bumper->GetComponent<game::DropOff>()->IsDroppedOff());
    GameObject* fallen = bumper->gameObject();
    EXPECT_EQ(fallen->transform()->parent(), nullptr);
    EXPECT_TRUE(fallen->CompareTag(game::Tags::FallenVehiclePart));
    EXPECT_NEAR(fallen->GetComponent<Rigidbody>()->mass(), 0.1f, 1e-6f);
    ASSERT_NE(fallen->GetComponent<game::Destroy>(), nullptr);

    Seconds(2);
    EXPECT_TRUE(fallen->activeSelf());
    player->transform()->SetPosition({0, 0, 150});
    Seconds(1.2f);
    EXPECT_FALSE(fallen->activeSelf());
}

TEST_F(DeformationTest, ATanksTouchFlattensTheBoxesFacingThePointAboveTheVehicle) {
    MakeVehicle();
    struct Case {
        Vector3 at;  // relative to the vehicle
        Vector3 size, center;
    };
    const Case cases[] = {
        {{-1, 0, -1}, {1, 0.5f, 1}, {0, -0.2f, 0}},  // (1, 1, 1): half the height, lowered
        {{-1, 0, 1}, {1, 1, 0.5f}, {0, 0, 0.2f}},    // (1, -1, 1)
        {{1, 0, -1}, {0.5f, 1, 1}, {0.2f, 0, 0}},    // (1, 1, -1)
        {{1, 0, 1}, {1, 1, 1}, {0, 0, 0}},           // (1, -1, -1): unchanged
    };
    std::vector<BoxCollider*> boxes;
    for (const Case& c : cases) {
        GameObject* o = Make("Box", car);
        o->transform()->SetLocalPosition(c.at);
        boxes.push_back(o->AddComponent<BoxCollider>());
    }
    deformation->Initialize();  // takes the boxes in again
    GameObject* tank = Make("Tank");
    tank->AddComponent<game::TankManager>();
    deformation->OnCollisionEnter(
        Collision(tank->AddComponent<BoxCollider>(), {}, Vector3::zero, Vector3::zero));
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i]->size(), cases[i].size) << i;
        EXPECT_EQ(boxes[i]->center(), cases[i].center) << i;
    }
    EXPECT_NEAR(bumper->hardness, 0.12f, 1e-6f);
    EXPECT_NEAR(bumper->GetComponent<game::DropOff>()->impactLimit, 0.02f, 1e-6f);
}

TEST_F(DeformationTest, ATanksSquashAreaKillsTheOccupantsTakesTheHandlesAndSquashesTheVehicle) {
    MakeVehicle();
    GameObject* npc = MakePedestrian({10, 0, 0});
    CarDriverOf(npc)->RunDirectlySitting(hub);
    hub->handleTrigger = Make("Handle", car)->AddComponent<BoxCollider>();
    Step(kFrame);
    GameObject* area = Make("Squash");
    area->SetTag(game::Tags::ImpactSquashArea);
    deformation->OnTriggerEnter(area->AddComponent<BoxCollider>());
    Step(kFrame);
    EXPECT_TRUE(npc->GetComponent<game::Health>()->Dead());
    EXPECT_FALSE(hub->handleTrigger);
    EXPECT_TRUE(health->IsSquashed());
    EXPECT_NEAR(health->GetCurrentHealth(), 0.4f, 1e-4f);  // a squash leaves 40 %
    EXPECT_FALSE(wheelCollider->gameObject()->activeSelf());
}

TEST_F(DeformationTest, TheLowQualitySedanIsSquashedByTheTanksAreaOnceAndOnlyByItsExactName) {
    GameObject* sedan = MakeCar("Sedan", {0, 0, 6});
    game::VehicleComponents* sedanHub = Hub(sedan);
    Seconds(0.5f);
    GameObject* npc = MakePedestrian({10, 0, 0});
    GameObject* rider = MakePedestrian({12, 0, 0});
    CarDriverOf(npc)->RunDirectlySitting(sedanHub);
    rider->transform()->SetParent(sedanHub->passengerSitPoint.get(), false);
    Step(kFrame);
    auto* sedanHealth = sedan->GetComponent<game::Health>();

    auto squashBy = [&](const std::string& name) {
        GameObject* area = Make(name);
        area->transform()->SetPosition(sedan->transform()->position());
        auto* box = area->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({3, 3, 5});
        area->AddComponent<Rigidbody>()->SetIsKinematic(true);
        Seconds(0.1f);
        Object::DestroyImmediate(area);
    };
    squashBy("TankSquashArea");
    EXPECT_FALSE(npc->GetComponent<game::Health>()->Dead());
    squashBy("tankSquashArea");
    EXPECT_TRUE(npc->GetComponent<game::Health>()->Dead());
    EXPECT_TRUE(rider->GetComponent<game::Health>()->Dead());  // found on the seat though the hub had none
    EXPECT_FALSE(sedanHub->handleTrigger);
    EXPECT_FALSE(sedanHub->passengerHandleTrigger);
    EXPECT_NEAR(sedan->transform()->localScale().y, 0.5f, 1e-6f);
    EXPECT_FALSE(sedanHealth->IsSquashed());
    Seconds(1.0f);
    EXPECT_TRUE(sedanHealth->IsSquashed());
}

}  // namespace
}  // namespace vehicletest
