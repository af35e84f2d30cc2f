// The objective base: its state machine with the owner's callback, the time limit, the marker, and the
// shared data's quest vehicle and NPC with their markers.
#include <gtest/gtest.h>

#include "game/ai/spawners/DestroyGameObject.h"
#include "game/core/health/Health.h"
#include "game/gameplay/quests/ObjectiveData.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/game/gameplay/QuestScene.h"

using namespace engine;
using game::GameplayObjective;
using game::ObjectiveData;
using State = game::GameplayObjective::State;

namespace questtest {

// Records each state it reports and each time its time ran out.
class ProbeObjective : public GameplayObjective {
public:
    // Points to the fixture's list and must be set before the first activation, because the hooks
    // below use it unchecked.
    std::vector<std::string>* calls = nullptr;

protected:
    void OnActivated() override { calls->push_back("activated"); }
    void OnDeactivated() override { calls->push_back("deactivated"); }
    void OnTimeIsUp() override {
        calls->push_back("time up");
        // The base still has to react to the timeout, as the time limit test expects the objective
        // to end as Failed.
        GameplayObjective::OnTimeIsUp();
    }
};

// Holds one initialized objective under an owner. The owner's callback and the probe's hooks write
// to the same list, so the order of its entries shows who was told first.
class GameplayObjectiveTest : public QuestScene {
protected:
    GameplayObjectiveTest() {
        SetRows({});
        holder = Make("Owner");
        objective = Make("Objective", holder)->AddComponent<ProbeObjective>();
        objective->transform()->SetPosition({10, 0, 0});
        // Set before Build and Initialize, so that no hook can run without a list.
        objective->calls = &calls;
        Build();
        objective->Initialize();
    }
    void Activate() {
        // The callback reads the state when it is called, so an entry shows that the state had
        // already changed by then. In the entries, 1 stands for Active and 0 for Inactive.
        objective->Activate(data, {holder, [this] {
                                       calls.push_back("owner hears " + std::to_string(static_cast<int>(
                                                                            objective->CurrentState())));
                                   }});
    }
    // A vehicle with health and a despawner, as the traffic makes them.
    game::VehicleComponents* MakeVehicle(const Vector3& at) {
        GameObject* o = Make("Car");
        o->transform()->SetPosition(at);
        auto* vehicle = o->AddComponent<game::VehicleComponents>();
        // Linked by hand, since the tests kill the vehicle through this field.
        vehicle->health = o->AddComponent<game::Health>();
        o->AddComponent<game::DestroyGameObject>();
        return vehicle;
    }
    // Finds a marker through the effect caches: the first one in use whose template has this name,
    // or null when none is in use. A marker that has gone back to its cache is no longer found, so
    // a test that wants to see it hidden must keep the pointer.
    GameObject* Marker(const char* templateName) const {
        for (const auto& cache : effectsManager->Caches())
            if (cache->Prefab->name() == templateName && !cache->Used.empty())
                return cache->Used.front()->gameObject();
        return nullptr;
    }

    std::shared_ptr<ObjectiveData> data = std::make_shared<ObjectiveData>();
    GameObject* holder = nullptr;
    ProbeObjective* objective = nullptr;
    std::vector<std::string> calls;
};

TEST_F(GameplayObjectiveTest, TheOwnerHearsEachChangeBeforeTheKindReactsAndTheMarkerFollowsTheState) {
    EXPECT_FALSE(objective->gameObject()->activeSelf()) << "hidden once initialized";
    objective->effectOffset = {0, 1, 0};
    Activate();
    EXPECT_EQ(calls, (std::vector<std::string>{"owner hears 1", "activated"}));
    EXPECT_TRUE(objective->gameObject()->activeSelf());
    GameObject* marker = Marker("ObjectiveMarker");
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->activeSelf());
    // The objective's position (10, 0, 0) plus the offset (0, 1, 0).
    EXPECT_EQ(marker->transform()->position(), Vector3(10, 1, 0));

    objective->Finish();
    EXPECT_FALSE(objective->gameObject()->activeSelf());
    EXPECT_TRUE(marker->activeSelf()) << "kept until the owner deactivates";
    // Drops what the finish reported, so that only the entries of the deactivation are compared.
    calls.clear();
    objective->Deactivate();
    EXPECT_EQ(calls, (std::vector<std::string>{"owner hears 0", "deactivated"}));
    EXPECT_FALSE(marker->activeSelf());
    calls.clear();
    // The list stays empty, so besides the silent owner the probe's OnActivated does not run for a
    // bare SetState either.
    objective->SetState(State::Active);
    EXPECT_TRUE(calls.empty()) << "the owner's callback was dropped with the deactivation";
}

TEST_F(GameplayObjectiveTest, TheTimeLimitFailsRestartsOnActiveAgainAndCountsDown) {
    objective->timeLimit = 10.0f;
    EXPECT_FLOAT_EQ(objective->RemainingTime(), 10.0f) << "a stopped timer reports the whole limit";
    Activate();
    // 6 of the 10 seconds pass, which leaves 4. The tolerance covers time moving in whole frames.
    StepTo(Time::time() + 6.0f);
    EXPECT_NEAR(objective->RemainingTime(), 4.0f, 0.3f);
    calls.clear();
    objective->SetState(State::Active);
    EXPECT_TRUE(calls.empty()) << "no change of state, nobody is told";
    EXPECT_NEAR(objective->RemainingTime(), 10.0f, 0.3f) << "the limit restarted";
    // This is 15 s after the activation but only 9 s after the restart, so the objective would
    // have failed by now had the limit not started over. The next 1.5 s bring it to 10.5 s and
    // past the limit.
    StepTo(Time::time() + 9.0f);
    EXPECT_EQ(objective->CurrentState(), State::Active);
    StepTo(Time::time() + 1.5f);
    EXPECT_EQ(objective->CurrentState(), State::Failed);
    // Counted rather than compared as a whole list, because the owner's entries are in it as well.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "time up"), 1);
    EXPECT_FLOAT_EQ(objective->RemainingTime(), 10.0f) << "an ended objective reports its whole limit";

    objective->Deactivate();
    // A limit of zero means no limit: 100 s pass without a failure, and the remaining time reads
    // 0.
    objective->timeLimit = 0.0f;
    calls.clear();
    Activate();
    StepTo(Time::time() + 100.0f);
    EXPECT_EQ(objective->CurrentState(), State::Active);
    EXPECT_FLOAT_EQ(objective->RemainingTime(), 0.0f);
}

TEST_F(GameplayObjectiveTest, TheArrowRidesTheQuestVehicleWhileThePlayerDoesNotDriveIt) {
    game::VehicleComponents* car = MakeVehicle({5, 0, 5});
    data->SetVehicle(car);
    EXPECT_FALSE(car->GetComponent<game::DestroyGameObject>()->enabled()) << "kept in the world";
    Activate();
    Step();
    ASSERT_TRUE(data->VehicleArrow);
    EXPECT_EQ(data->VehicleArrow->transform()->parent(), car->transform());
    EXPECT_EQ(data->VehicleArrow->transform()->localPosition(), Vector3(0, 2, 0));

    // The driver is compared with the player's own transform, and the arrow follows the change on
    // the next frame.
    car->driver = player->transform();
    Step();
    EXPECT_FALSE(data->VehicleArrow);
    car->driver = nullptr;
    Step();
    ASSERT_TRUE(data->VehicleArrow);
    // The second arrow has to be placed at the 2 m offset again, just like the first.
    EXPECT_EQ(data->VehicleArrow->transform()->localPosition(), Vector3(0, 2, 0));

    car->health->Kill(0);
    Step();
    EXPECT_TRUE(data->IsVehicleKilled);
    EXPECT_FALSE(data->VehicleArrow);
}

TEST_F(GameplayObjectiveTest, AQuestVehicleDestroyedUnderItsArrowLeavesNoDeadMarkerBehind) {
    game::VehicleComponents* car = MakeVehicle({5, 0, 5});
    data->SetVehicle(car);
    Activate();
    Step();
    ASSERT_TRUE(data->VehicleArrow);
    // The arrow is a child of the car and is destroyed along with it, so the data must let go of
    // both instead of keeping the dead marker for the next vehicle.
    Object::Destroy(car->gameObject());
    Step();
    EXPECT_FALSE(data->VehicleArrow);
    EXPECT_EQ(data->Vehicle(), nullptr);
    data->CleanVehicle(true);  // nothing left to release or destroy
    // A new quest vehicle gets a live arrow.
    data->SetVehicle(MakeVehicle({0, 0, 8}));
    Step();
    ASSERT_TRUE(data->VehicleArrow);
    EXPECT_TRUE(data->VehicleArrow->gameObject()->activeSelf());
}

TEST_F(GameplayObjectiveTest, CleaningTheVehicleReleasesOrDestroysIt) {
    game::VehicleComponents* kept = MakeVehicle({5, 0, 5});
    data->SetVehicle(kept);
    data->CleanVehicle(false);
    EXPECT_TRUE(kept->GetComponent<game::DestroyGameObject>()->enabled());
    EXPECT_EQ(data->Vehicle(), nullptr);
    // Lets a pending destruction take effect, without which the check that the car is alive would
    // prove nothing.
    Step();
    EXPECT_TRUE(IsAlive(kept));

    game::VehicleComponents* destroyed = MakeVehicle({5, 0, 5});
    // A Ref turns false once its object is gone, so it can still be asked after the step, when a
    // plain pointer could not. Until that step the component can be read.
    Ref<game::DestroyGameObject> despawner = destroyed->GetComponent<game::DestroyGameObject>();
    data->SetVehicle(destroyed);
    data->CleanVehicle(true);
    EXPECT_TRUE(despawner->enabled()) << "switched back on first";
    Step();
    EXPECT_FALSE(despawner);
}

TEST_F(GameplayObjectiveTest, TheNPCMarkGoesWithItsDeath) {
    GameObject* person = Make("Person");
    person->transform()->SetPosition({2, 0, 2});
    auto* health = person->AddComponent<game::Health>();
    data->SetNPC(health);
    Activate();
    Step();
    ASSERT_TRUE(data->NPCMark);
    EXPECT_EQ(data->NPCMark->transform()->localPosition(), Vector3(0, 2.25f, 0));
    health->Kill(0);
    Step();
    // The death is remembered after the mark is gone, until CleanNPC clears both the flag and the
    // NPC.
    EXPECT_TRUE(data->IsNPCKilled);
    EXPECT_FALSE(data->NPCMark);
    data->CleanNPC();
    EXPECT_FALSE(data->IsNPCKilled);
    EXPECT_EQ(data->NPC(), nullptr);
}

}  // namespace questtest
