// The car driver on the content's sedan: the player's whole entry and exit with its messages and doors,
// one character per door, pulling a seated driver out, being pulled out, and a cancelled approach.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/vehicles/hub/DoorReservator.h"
#include "tests/game/vehicles/VehicleScene.h"

using namespace engine;
using game::VehicleMode;

namespace vehicletest {
namespace {

// Runs the entry and exit of a sedan in real scene time and checks the state it leaves on the car,
// the character and the door reservation. The setup gives each test one car, its hub and a player
// whose driver events feed three counters. A test then starts or stops a run, polls until a phase
// is reached, and asserts what must hold at that moment. Checks made right after a call, with no
// frame between, pin down what the driver does immediately; those after a wait pin down what the
// animation and movement lead to.
class CarDriverTest : public VehicleScene {
protected:
    // The sedan ahead of the start, settled on its wheels, and the player at its driver's handle.
    void SetUpCarAndPlayer() {
        car = MakeCar("Sedan", {0, 0, 6});
        ASSERT_NE(car, nullptr);
        hub = Hub(car);
        ASSERT_NE(hub, nullptr);
        // The car has to settle first, because the player's position is read from the handle on
        // the next line and would be off if the body still sank on its suspension.
        Seconds(1);
        MakePlayer(AtHandle(hub->handleTrigger), 90);
        driver = CarDriverOf(player);
        ASSERT_NE(driver, nullptr);
        driver->BeforeRun.Add(this, &CarDriverTest::CountBefore);
        driver->AfterRun.Add(this, &CarDriverTest::CountAfterRun);
        driver->AfterStop.Add(this, &CarDriverTest::CountAfterStop);
        // The driver needs a contact with the handle before it is runnable, and that takes some
        // simulated time after the player appears.
        Seconds(0.3f);
    }
    void CountBefore() { ++beforeRuns; }
    void CountAfterRun() { ++afterRuns; }
    void CountAfterStop() { ++afterStops; }

    // Folds the 0 to 360 range of Euler angles into -180 to 180. A door resting a hair past closed
    // at 359.5 becomes -0.5, so it counts as closed and does not spoil the running maximum; 45
    // stays 45.
    float DoorYaw() const {
        float yaw = hub->door->localEulerAngles().y;
        return yaw > 180.0f ? yaw - 360.0f : yaw;
    }
    VehicleMode Mode() const { return car->GetComponent<game::VehicleModesHandler>()->mode; }

    GameObject* car = nullptr;
    game::VehicleComponents* hub = nullptr;
    game::CarDriver* driver = nullptr;
    int beforeRuns = 0, afterRuns = 0, afterStops = 0;
};

TEST_F(CarDriverTest, ThePlayerGetsIntoAnEmptyCarDrivesItAndGetsOut) {
    SetUpCarAndPlayer();
    ASSERT_TRUE(driver->Runnable(false));
    driver->Run(false, false, false);
    ASSERT_TRUE(driver->Running());
    EXPECT_EQ(beforeRuns, 1);
    EXPECT_EQ(afterRuns, 1);
    // From the first moment he belongs to the seat, kinematic, with the door reserved for him.
    EXPECT_EQ(player->transform()->parent(), hub->sitPoint.get());
    EXPECT_TRUE(player->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_FALSE(player->GetComponent<Collider>()->enabled());
    // The reservation is taken inside the run call itself, so no second character can claim the
    // door in the frames of the approach.
    EXPECT_EQ(hub->doorReservator->Reservator(), player->transform());
    EXPECT_EQ(messages, std::vector<std::string>{"enter"});

    // The door opens and shuts again before the wait ends, so its widest angle has to be sampled
    // inside the polled condition; a look afterwards would only see it closed.
    float widest = 0.0f;
    ASSERT_TRUE(Until(
        [&] {
            widest = std::max(widest, DoorYaw());
            // Both halves are needed: the player must have reached the seat and the car must have
            // been handed over to him before the checks below make sense.
            return driver->SittingInVehicle() && Mode() == VehicleMode::Player;
        },
        8));
    EXPECT_NEAR(widest, 45.0f, 1.0f);
    EXPECT_NEAR(DoorYaw(), 0.0f, 1.0f);
    EXPECT_EQ(hub->driver.get(), player->transform());
    EXPECT_EQ(car->name(), "stolen");
    // The door is held only while somebody passes through it, so it is free again once he sits,
    // and leaving has to reserve it anew.
    EXPECT_FALSE(hub->doorReservator->Reserved());
    EXPECT_EQ(ActivePanel(), game::PanelType::Vehicle);
    EXPECT_LT(Vector3::Distance(player->transform()->position(), hub->sitPoint->position()), 0.01f);

    driver->Stop();
    EXPECT_EQ(hub->doorReservator->Reservator(), player->transform());
    // Without the reset the 45 degrees from getting in would satisfy the check on getting out,
    // even if the door stayed shut.
    widest = 0.0f;
    ASSERT_TRUE(Until(
        [&] {
            widest = std::max(widest, DoorYaw());
            return !driver->Running();
        },
        8));
    EXPECT_NEAR(widest, 45.0f, 1.0f);
    EXPECT_EQ(Mode(), VehicleMode::Empty);
    EXPECT_EQ(hub->driver.get(), nullptr);
    EXPECT_FALSE(hub->doorReservator->Reserved());
    EXPECT_EQ(player->transform()->parent(), nullptr);
    EXPECT_FALSE(player->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_TRUE(player->GetComponent<Collider>()->enabled());
    EXPECT_EQ(ActivePanel(), game::PanelType::Game);
    EXPECT_EQ(afterStops, 1);
    // The list is cumulative, so this also proves that the whole trip sent each message once.
    EXPECT_EQ(messages, (std::vector<std::string>{"enter", "leave"}));
    EXPECT_LT(Vector3::Distance(AtHandle(hub->handleTrigger), player->transform()->position()), 0.2f);
    EXPECT_EQ(driver->Vehicle(), hub);  // remembered after leaving
}

TEST_F(CarDriverTest, ADoorTakesOneCharacterAtATimeAndThePassengerDoorIsItsOwn) {
    SetUpCarAndPlayer();
    // The walker stands 0.3 m beside the player, near enough for the same handle but not in the
    // same spot.
    GameObject* walker = MakePedestrian(AtHandle(hub->handleTrigger) + Vector3(0, 0, 0.3f), 90);
    GameObject* passenger = MakePedestrian(AtHandle(hub->passengerHandleTrigger), -90);
    Seconds(0.3f);
    game::CarDriver* npc = CarDriverOf(walker);
    // Established before the player starts, so that the refusal below can only come from the
    // reservation.
    ASSERT_TRUE(npc->Runnable(false));

    driver->Run(false, false, false);
    ASSERT_TRUE(driver->Running());
    npc->Run(false, false, false);
    EXPECT_FALSE(npc->Running());  // the driver's door is held by the player
    EXPECT_EQ(walker->transform()->parent(), nullptr);

    game::CarDriver* rider = CarDriverOf(passenger);
    // The passenger is pointed at his own handle explicitly, as his run is for the other door.
    rider->GetComponent<game::VehicleHandleSensor>()->SetTargetHandle(
        hub->passengerHandleTrigger->transform());
    Seconds(0.1f);
    rider->RunPassenger(true);
    ASSERT_TRUE(rider->Running());
    EXPECT_TRUE(rider->StayInCar);
    EXPECT_EQ(hub->passengerDoorReservator->Reservator(), passenger->transform());
    EXPECT_EQ(passenger->transform()->parent(), hub->passengerSitPoint.get());

    // Both entries overlap in time, and the wait ends only when both seats are filled, whichever
    // comes first.
    ASSERT_TRUE(Until([&] { return hub->passenger && hub->driver; }, 8));
    EXPECT_EQ(hub->passenger.get(), passenger->transform());
    EXPECT_EQ(hub->driver.get(), player->transform());
    EXPECT_FALSE(hub->passengerDoorReservator->Reserved());
    EXPECT_EQ(Mode(), VehicleMode::Player);  // the passenger takes nothing over
}

TEST_F(CarDriverTest, ThePlayerPullsTheSeatedDriverOutAndTakesTheCar) {
    SetUpCarAndPlayer();
    GameObject* npcObject = MakePedestrian({10, 0, 0});
    game::CarDriver* npc = CarDriverOf(npcObject);
    int kickedOut = 0, kicks = 0;
    npc->OnKickedOutOffVehicle.Add(game::Delegate<>(npcObject, [&] { ++kickedOut; }));
    driver->OnKickOutDriver.Add(game::Delegate<>(player, [&] { ++kicks; }));
    // Seats the pedestrian from 10 m away with no walk to the handle, which gives the car an AI
    // driver without an entry of its own.
    npc->RunDirectlySitting(hub);
    Seconds(0.2f);
    ASSERT_EQ(Mode(), VehicleMode::AI);
    ASSERT_EQ(hub->driver.get(), npcObject->transform());

    driver->Run(false, false, false);
    ASSERT_TRUE(driver->Running());
    // Checked before any frame passes: the choice to throw somebody out is made at the start of
    // the run, from the seat being occupied.
    EXPECT_TRUE(player->GetComponent<game::PlayerAnimatorHandler>()->ThrowOutDriver());
    ASSERT_TRUE(Until([&] { return kickedOut > 0; }, 6));
    EXPECT_EQ(kicks, 1);
    EXPECT_FALSE(npc->Running());
    EXPECT_TRUE(npcObject->GetComponent<game::RagdollHelper>()->Ragdolled());
    EXPECT_EQ(npcObject->transform()->parent(), nullptr);
    EXPECT_LT(
        Vector3::Distance(npcObject->transform()->position(), hub->handleTrigger->transform()->position()),
        0.6f);

    // Pulling the driver out and taking the seat are separate phases, so the mode is awaited again
    // after the kick.
    ASSERT_TRUE(Until([&] { return Mode() == VehicleMode::Player; }, 8));
    EXPECT_EQ(hub->driver.get(), player->transform());
    // Repeated at the end, since a second kick could still have come while the player was getting
    // in.
    EXPECT_EQ(kickedOut, 1);
}

TEST_F(CarDriverTest, AnNpcThatOnlyPullsThePlayerOutLeavesHimOnTheGroundAndStaysOnFoot) {
    SetUpCarAndPlayer();
    driver->Run(false, false, false);
    ASSERT_TRUE(Until([&] { return Mode() == VehicleMode::Player; }, 8));

    GameObject* thief = MakePedestrian(AtHandle(hub->handleTrigger), 90);
    game::CarDriver* npc = CarDriverOf(thief);
    // A run by target handle is refused while none is set, as the last test shows, so the target
    // comes before the run.
    thief->GetComponent<game::VehicleHandleSensor>()->SetTargetHandle(hub->handleTrigger->transform());
    Seconds(0.3f);
    npc->Run(true, true, false);
    ASSERT_TRUE(npc->Running());
    // The player's run ends first, while the thief is still busy at the door; his own end is
    // awaited separately below.
    ASSERT_TRUE(Until([&] { return !driver->Running(); }, 6));
    EXPECT_TRUE(player->GetComponent<game::RagdollHelper>()->Ragdolled());
    EXPECT_EQ(ActivePanel(), game::PanelType::Game);
    // Half a metre from the handle along its left, where the relocation put him.
    const Transform* handle = hub->handleTrigger->transform();
    // Measured at the hips because the body is a ragdoll by now, with 1.5 m of room for how it
    // falls.
    EXPECT_LT(Vector3::Distance(player->GetComponent<game::RagdollHelper>()->HipsTransform()->position(),
                                handle->position() - handle->right() * 0.5f),
              1.5f);

    ASSERT_TRUE(Until([&] { return !npc->Running(); }, 6));
    EXPECT_EQ(thief->transform()->parent(), nullptr);
    EXPECT_NE(hub->driver.get(), thief->transform());
    EXPECT_EQ(Mode(), VehicleMode::Empty);
    EXPECT_FALSE(hub->doorReservator->Reserved());
}

TEST_F(CarDriverTest, StoppingDuringTheApproachEndsTheEntryAtTheNextFrame) {
    SetUpCarAndPlayer();
    // Starting 0.8 m short of the handle makes the approach last long enough to be interrupted.
    player->transform()->SetPosition(AtHandle(hub->handleTrigger) + Vector3(-0.8f, 0, 0));
    Seconds(0.1f);
    driver->Run(false, false, false);
    ASSERT_TRUE(driver->MovingTowardVehicleHandle());
    driver->Stop();
    Step(kFrame);
    EXPECT_FALSE(driver->Running());
    EXPECT_FALSE(hub->doorReservator->Reserved());
    // The leave message is sent even though he never reached the seat, so every enter has its
    // counterpart.
    EXPECT_EQ(messages, (std::vector<std::string>{"enter", "leave"}));
    EXPECT_EQ(Mode(), VehicleMode::Empty);
}

TEST_F(CarDriverTest, RunNeedsAHandleOfItsKindAFreeDoorAndTheGround) {
    SetUpCarAndPlayer();
    // Another character holds the door.
    Transform* somebody = Make("Somebody")->transform();
    hub->doorReservator->Reserve(somebody);
    driver->Run(false, false, false);
    EXPECT_FALSE(driver->Running());
    // Given back so that the refusals below have causes of their own.
    hub->doorReservator->ReleaseReservation(somebody);

    // No contact: away from the handle.
    player->transform()->SetPosition({20, 0, 0});
    // The contact lapses only as the simulation runs, so moving the player is not enough by
    // itself.
    Seconds(0.2f);
    EXPECT_FALSE(driver->Runnable(false));
    // The handle of another kind of vehicle.
    player->transform()->SetPosition(AtHandle(hub->handleTrigger));
    Seconds(0.2f);
    // Only the type changes here; the player still touches the handle and the door is free.
    hub->type = game::VehicleType::Bike;
    EXPECT_FALSE(driver->Runnable(false));
    hub->type = game::VehicleType::Car;
    EXPECT_FALSE(driver->Runnable(true));  // no target handle set
    // Same state as the line before with only the argument changed, which also shows that the type
    // and the contact were properly restored.
    EXPECT_TRUE(driver->Runnable(false));
}

}  // namespace
}  // namespace vehicletest
