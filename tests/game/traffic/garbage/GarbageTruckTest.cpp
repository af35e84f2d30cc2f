// The garbage truck's machine and the dumpsters, built in code: a lift counts only the job's dumpster, a
// street pour drops the load a dumpster at a time with trash, the tip button starts the body once per
// press, and a dumpster's marking, refill and reservation.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/touch/TouchInput.h"
#include "game/core/settings/SettingsManager.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/garbage/AIPointController.h"
#include "game/traffic/garbage/ContainerDetectorController.h"
#include "game/traffic/garbage/ContainerParameters.h"
#include "game/traffic/garbage/GarbageTruckManager.h"
#include "game/traffic/garbage/PlayerGarbageTruckControl.h"
#include "game/traffic/garbage/TrashController.h"
#include "tests/game/core/GameTest.h"

namespace {

using engine::GameObject;
using game::ContainerParameters;
using game::GarbageTruckManager;

// Fixture with a bare truck made of empty objects and the components under test. The machine, the
// fork detector and the player's control sit on one truck, so a test that runs twice on it must
// bring the forks back up itself.
class GarbageTruckTest : public coretest::GameTest {
protected:
    GarbageTruckTest() {
        // The mode, holder, trash position and trash prefab are all set before EndConstruction,
        // and one step then runs so that a test begins on a truck that has already been through a
        // frame.
        runtime.BeginConstruction();
        truck = Make("Truck");
        modes = truck->AddComponent<game::VehicleModesHandler>();
        modes->mode = game::VehicleMode::Player;
        machine = truck->AddComponent<GarbageTruckManager>();
        machine->containerPosition = Make("Holder", truck);
        machine->trashPosition = Make("Trash Position", truck);
        trash = Make("Trash");
        trash->AddComponent<game::TrashController>();
        machine->trashPrefab = trash;
        detector = Make("Forks", truck)->AddComponent<game::ContainerDetectorController>();
        control = truck->AddComponent<game::PlayerGarbageTruckControl>();
        runtime.EndConstruction();
        Step(0.02f);
    }

    // The line starts inactive, so finding it active later means the dumpster's own code switched
    // it on. The step gives the new dumpster a frame before the test uses it.
    ContainerParameters* Dumpster(const std::string& name) {
        GameObject* o = Make(name);
        auto* point = Make("AIpoint", o)->AddComponent<game::AIPointController>();
        (void)point;
        Make("LeftLine", o)->SetActive(false);
        auto* container = o->AddComponent<ContainerParameters>();
        container->leftPulsingLine = o->transform()->Find("LeftLine")->gameObject();
        Step(0.02f);
        return container;
    }
    // Forks down (2 s in the player's truck), the dumpster before them, the lift.
    void Lift(ContainerParameters* dumpster) {
        machine->LiftDown();
        Seconds(2.1f);
        // The dumpster is handed to the detector directly, so its position does not matter here.
        // This comes after the forks are down and before CanLift is asked.
        detector->SetActualContainer(dumpster);
        // A failed ASSERT leaves only this helper, without collecting; the calling test runs on
        // and its later checks fail too.
        ASSERT_TRUE(machine->CanLift());
        machine->Collect();
    }
    // Adding 0.5 rounds to the nearest step: 2.1 s gives 105 steps even if the float division
    // lands just under 105.
    void Seconds(float s) { Step(0.02f, static_cast<int>(s / 0.02f + 0.5f)); }
    // The pieces dropped (the template itself aside).
    int TrashPieces() const {
        // Starts at -1 because the template is itself an active object in the scene: with nothing
        // dropped the sum is -1 + 1 = 0.
        int n = -1;
        for (auto* piece : engine::FindObjectsOfType<game::TrashController>())
            n += piece->gameObject()->activeInHierarchy() ? 1 : 0;
        return n;
    }

    GameObject* truck = nullptr;
    GameObject* trash = nullptr;
    game::VehicleModesHandler* modes = nullptr;
    GarbageTruckManager* machine = nullptr;
    game::ContainerDetectorController* detector = nullptr;
    game::PlayerGarbageTruckControl* control = nullptr;
};

TEST_F(GarbageTruckTest, OnlyTheJobsDumpsterAddsToTheLoadAndEveryFullOneIsEmptied) {
    for (const bool marked : {true, false}) {
        ContainerParameters* dumpster = Dumpster(marked ? "Marked" : "Other");
        if (marked)
            dumpster->SetAsMissionDumpster();
        // The truck is shared by both passes, so the load is compared with its value before the
        // lift: 0 to 1 for the marked dumpster, then 1 to 1 for the other.
        const int before = machine->AllCapacity();
        Lift(dumpster);
        Seconds(10.6f);
        EXPECT_EQ(machine->AllCapacity(), before) << "not before 10.7 s";
        Seconds(0.2f);
        EXPECT_EQ(machine->AllCapacity(), before + (marked ? 1 : 0)) << marked;
        EXPECT_FALSE(dumpster->IsFull()) << marked;
        EXPECT_FALSE(dumpster->InMission());
        EXPECT_EQ(machine->LiftedContainer(), nullptr) << "released";
        machine->LiftUp();
        Seconds(2.1f);
    }
}

TEST_F(GarbageTruckTest, InTheStreetTheBodyPoursADumpsterEveryTwoSecondsWithThreeTrashPieces) {
    machine->SetAllCapacity(2);
    machine->StartDump();
    Seconds(2.9f);
    EXPECT_EQ(machine->AllCapacity(), 2);
    Seconds(0.2f);
    EXPECT_EQ(machine->AllCapacity(), 1);
    EXPECT_EQ(TrashPieces(), 3);
    Seconds(2.0f);
    EXPECT_EQ(machine->AllCapacity(), 0);
    EXPECT_EQ(TrashPieces(), 6);
    // By now 9.1 s have passed. At one pour every 2 s, more would have fallen around 7 s and 9 s
    // if an empty body still dropped trash.
    Seconds(4.0f);
    EXPECT_EQ(TrashPieces(), 6) << "nothing more once empty";
    EXPECT_TRUE(machine->CargoIsUp());
    machine->EndDump();
    Seconds(3.1f);
    EXPECT_TRUE(machine->CargoIsDown());
}

TEST_F(GarbageTruckTest, AHeldTipButtonRaisesTheBodyOnce) {
    if (game::GameSettings* settings = game::SettingsManager::GameSettings())
        settings->ControlMode = game::ControlMode::Touch;
    // Binds the K key to the touch button, so a queued key event acts as a finger on it.
    engine::TouchInput::SetKeyBindings(
        *engine::TouchKeyBindings::Parse(R"({"buttons": {"DumpStartButton": ["k"]}})", "tip key"));
    engine::InputSystem::Of(runtime).Queue(engine::InputEvent::KeyDown(engine::KeyCode::K));
    Seconds(3.2f);
    EXPECT_TRUE(machine->CargoIsUp()) << "up 3 s after the press, though the button is still held";
    engine::InputSystem::Of(runtime).Queue(engine::InputEvent::KeyUp(engine::KeyCode::K));
    Step(0.02f);
}

TEST_F(GarbageTruckTest, ADumpsterRefillsFiveMinutesAfterItWasEmptiedWithItsPointFree) {
    ContainerParameters* dumpster = Dumpster("Dumpster");
    dumpster->AIPoint()->SetIsFull(true);
    dumpster->Collect();
    EXPECT_FALSE(dumpster->IsFull());
    const float emptied = engine::Time::time();
    // Rounds up to a quarter second, which adds less than 0.25 s: emptied at 0.04 s, the checks
    // fall at 299.75 s and 300.75 s, on either side of the 300 s refill.
    StepTo(std::ceil((emptied + 299.5f) * 4) / 4);
    EXPECT_FALSE(dumpster->IsFull());
    StepTo(std::ceil((emptied + 300.5f) * 4) / 4);
    EXPECT_TRUE(dumpster->IsFull());
    EXPECT_FALSE(dumpster->AIPoint()->IsFull());
}

TEST_F(GarbageTruckTest, AMarkedDumpsterKeepsBlinkingAndEmptyingItEndsTheMarking) {
    ContainerParameters* marked = Dumpster("Marked");
    ContainerParameters* other = Dumpster("Other");
    marked->SetAsMissionDumpster();
    other->SetBlinking();
    EXPECT_TRUE(marked->CheckAI()) << "reserved for the job";
    StepTo(125.0f);
    EXPECT_TRUE(marked->transform()->Find("LeftLine")->gameObject()->activeSelf());
    EXPECT_FALSE(other->transform()->Find("LeftLine")->gameObject()->activeSelf());
    // The result tells whether the dumpster was the job's, not whether it was emptied.
    EXPECT_FALSE(other->Collect()) << "not the job's";
    EXPECT_TRUE(marked->Collect());
    EXPECT_FALSE(marked->InMission());
    EXPECT_FALSE(marked->CheckAI());
    EXPECT_FALSE(marked->Collect()) << "no longer the job's";
}

}  // namespace
