// Doors held by one character at a time, the handle and car sensors' latches, and the hub's look-ups.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/SphereCollider.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/drivers/TankDriver.h"
#include "game/vehicles/hub/DoorReservator.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/hub/VehicleHandleSensor.h"
#include "game/vehicles/hub/VehicleSensor.h"
#include "game/vehicles/street/AIGyroboardController.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace vehicletest {
namespace {

// The tests build their objects in an empty scene and move them by hand, so a sensor's result
// depends on where the test puts things and on how many steps it runs.
class DoorsAndSensorsTest : public coretest::GameTest {
protected:
    DoorsAndSensorsTest() {
        // Registered before a test body runs, because MakeHandle puts this tag on its objects.
        runtime.settings().AddTag(game::Tags::HandleTrigger);
        // Matches the 0.02 s the tests pass to Step, so that one such step stands for one physics
        // step when contacts are counted.
        Time::SetFixedDeltaTime(0.02f);
    }

    // A trigger box tagged as a handle at x.
    Collider* MakeHandle(const std::string& name, float x) {
        GameObject* o = Make(name);
        o->SetTag(game::Tags::HandleTrigger);
        o->transform()->SetPosition({x, 0, 0});
        auto* box = o->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        // The collider is returned rather than its object, because GetTrigger() and
        // GetTargetTrigger() are compared with it.
        return box;
    }
    // A character's kinematic sphere with the handle sensor, at x.
    game::VehicleHandleSensor* MakeSensor(float x) {
        // Kept in the fixture so that a test can move the character away from the handle later;
        // another call replaces the pointer.
        character = Make("Character");
        character->transform()->SetPosition({x, 0, 0});
        character->AddComponent<SphereCollider>()->SetRadius(0.3f);
        // Kinematic, so gravity and contacts do not move it and it stays where the test puts it.
        character->AddComponent<Rigidbody>()->SetIsKinematic(true);
        return character->AddComponent<game::VehicleHandleSensor>();
    }

    GameObject* character = nullptr;
};

TEST_F(DoorsAndSensorsTest, ADoorIsHeldByOneCharacterAtATimeAndFreedOnlyByItsHolder) {
    auto* door = Make("Door")->AddComponent<game::DoorReservator>();
    Transform* first = Make("First")->transform();
    Transform* second = Make("Second")->transform();

    EXPECT_TRUE(door->Reserve(first));
    EXPECT_FALSE(door->Reserve(second));
    EXPECT_EQ(door->Reservator(), first);
    // A release by someone who is not the holder is refused and must leave the first reservation
    // in place.
    EXPECT_FALSE(door->ReleaseReservation(second));
    EXPECT_TRUE(door->Reserved());
    EXPECT_TRUE(door->ReleaseReservation(first));
    EXPECT_FALSE(door->Reserved());

    // A holder destroyed since counts as none: the next character takes the door.
    EXPECT_TRUE(door->Reserve(first));
    // Destroyed at once and not at the end of the frame, so the next line already meets a dead
    // holder with no step in between.
    Object::DestroyImmediate(first->gameObject());
    EXPECT_FALSE(door->Reserved());
    EXPECT_TRUE(door->Reserve(second));
}

TEST_F(DoorsAndSensorsTest, AHandleStaysLatchedOneStepAfterContactAndTheTargetLatchStartsAfresh) {
    Collider* handle = MakeHandle("Handle", 0);
    game::VehicleHandleSensor* sensor = MakeSensor(0);
    Step(0.02f, 2);  // an entering step, then a staying one
    ASSERT_TRUE(sensor->Triggered());
    EXPECT_EQ(sensor->GetTrigger(), handle);
    // No target has been set yet, so touching a handle latches the general trigger alone.
    EXPECT_FALSE(sensor->TargetTriggered());

    // A new target clears its latch at once, even while touching it; the next stay latches it again.
    sensor->SetTargetHandle(handle->transform());
    EXPECT_FALSE(sensor->TargetTriggered());
    EXPECT_EQ(sensor->GetTargetHandle(), handle->transform());
    Step(0.02f);
    EXPECT_TRUE(sensor->TargetTriggered());
    EXPECT_EQ(sensor->GetTargetTrigger(), handle);

    character->transform()->SetPosition({5, 0, 0});
    Step(0.02f);  // the first step without contact: still latched
    EXPECT_TRUE(sensor->Triggered());
    EXPECT_TRUE(sensor->TargetTriggered());
    // The second step without contact has nothing to renew the latches, and both drop together.
    Step(0.02f);
    EXPECT_FALSE(sensor->Triggered());
    EXPECT_FALSE(sensor->TargetTriggered());
}

TEST_F(DoorsAndSensorsTest, TheCarSensorLatchesCarsAndIgnoresOtherKinds) {
    struct Case {
        game::VehicleType type;
        bool sensed;
    };
    for (const Case& c : {Case{game::VehicleType::Car, true}, Case{game::VehicleType::Bike, false},
                          Case{game::VehicleType::Bicycle, false}, Case{game::VehicleType::Tank, false}}) {
        // Neither the vehicle nor the player is given a position, so the 3 m trigger and the 2 x 1
        // x 4 box overlap from the start. A negative result therefore comes from the vehicle's
        // type and not from distance.
        GameObject* vehicle = Make("Vehicle");
        vehicle->SetTag(game::Tags::Vehicle);
        vehicle->AddComponent<BoxCollider>()->SetSize({2, 1, 4});
        vehicle->AddComponent<Rigidbody>()->SetIsKinematic(true);
        vehicle->AddComponent<game::VehicleComponents>()->type = c.type;
        GameObject* player = Make("Player");
        auto* trigger = player->AddComponent<SphereCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetRadius(3);
        auto* sensor = player->AddComponent<game::VehicleSensor>();
        Step(0.02f, 2);
        EXPECT_EQ(sensor->Triggered(), c.sensed) << static_cast<int>(c.type);
        // The hub must be offered just when the latch is set, so an ignored kind leaves a null
        // here.
        EXPECT_EQ(sensor->Components() != nullptr, c.sensed);
        // Both go at once, so the next case's sensor cannot meet this case's vehicle.
        Object::DestroyImmediate(vehicle);
        Object::DestroyImmediate(player);
    }
}

TEST_F(DoorsAndSensorsTest, TheHubFindsTheDriverOfItsKindOnlyWhenSomebodySits) {
    GameObject* tank = Make("Tank");
    auto* hub = tank->AddComponent<game::VehicleComponents>();
    hub->type = game::VehicleType::Tank;
    // The type is set but nobody sits, so both look-ups answer null.
    EXPECT_EQ(hub->KickOffCurrentDriver(true, false), nullptr);
    EXPECT_EQ(hub->KickOffPassenger(true), nullptr);

    GameObject* rider = Make("Rider");
    auto* tankDriver = rider->AddComponent<game::TankDriver>();
    // Seated by hand: the hub needs only the driver's transform, and its own type decides which
    // driver component is looked up there.
    hub->driver = rider->transform();
    EXPECT_EQ(hub->KickOffCurrentDriver(false, false), tankDriver);

    // A driver without the kind's component is reported and nothing is returned.
    hub->type = game::VehicleType::Car;
    // Set again, so that this case does not depend on what the earlier kick-off left in the field.
    hub->driver = rider->transform();
    EXPECT_EQ(hub->KickOffCurrentDriver(false, false), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "Component 'game::CarDriver' not found on game object with name 'Rider'."));
}

TEST_F(DoorsAndSensorsTest, DoorsOpenBelowFourKilometresAnHourAndOnlyStreetVehiclesFollow) {
    GameObject* car = Make("Car");
    auto* body = car->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    auto* hub = car->AddComponent<game::VehicleComponents>();
    body->SetVelocity({1.0f, 0, 0});  // 3.6 km/h
    EXPECT_TRUE(hub->OpenableVelocity());
    // 1.2 m/s is 4.32 km/h, just above the limit of four.
    body->SetVelocity({1.2f, 0, 0});
    EXPECT_FALSE(hub->OpenableVelocity());

    hub->aiGyroboardController = car->AddComponent<game::AIGyroboardController>();
    // The controller alone is not enough: the type still has its default value. The look-up is
    // repeated to show that the first call does not change the answer.
    EXPECT_EQ(hub->GetFollowingVehicle(), nullptr);
    EXPECT_EQ(hub->GetFollowingVehicle(), nullptr);
    hub->type = game::VehicleType::Skateboard;
    // The new type counts at the very next call, so the earlier null was not kept.
    EXPECT_EQ(hub->GetFollowingVehicle(), hub->aiGyroboardController.get());
}

}  // namespace
}  // namespace vehicletest
