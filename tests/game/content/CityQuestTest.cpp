// Quests and ATMs in the generated game scene, played through the HUD as a player would: walk up to a
// quest giver, tap the interact button, accept the first quest, walk to its marker and close the
// completion dialog; after a restart over the same preference file the quest is no longer offered. And
// money moved at an ATM, and an ATM hacked. And Rex's test drive: into the car made at the curb and up the
// street through its rings. And a car driven into a garage, left there and kept across a restart.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/panels/Pauser.h"
#include "game/core/panels/SharedGui.h"
#include "game/core/saves/GarageSaveEntity.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/gameplay/atm/ATMManager.h"
#include "game/gameplay/garages/GarageDoors.h"
#include "game/gameplay/interaction/EffectsManager.h"
#include "game/gameplay/objectives/ObjectiveKillTarget.h"
#include "game/gameplay/police/CrimeObjectives.h"
#include "game/gameplay/quests/Quest.h"
#include "game/gameplay/quests/QuestManager.h"
#include "game/gameplay/quests/QuestProvider.h"
#include "game/gameplay/vehicleobjectives/ObjectiveDestroyVehicle.h"
#include "game/gameplay/vehicleobjectives/ObjectiveDropOffPassenger.h"
#include "game/gameplay/vehicleobjectives/ObjectivePickupPassenger.h"
#include "game/gameplay/vehicleobjectives/ObjectiveUseVehicle.h"
#include "game/player/status/CrimeManager.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/ui/dialogs/HackingPanel.h"
#include "game/ui/dialogs/QuestItemControl.h"
#include "game/ui/dialogs/QuestOfferPanel.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/hud/MissionLabel.h"
#include "game/ui/shops/GunShopItem.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/hub/VehiclePrefabId.h"
#include "game/vehicles/props/BreakableItem.h"
#include "tests/game/content/CitySavedGameScene.h"

using namespace engine;
using namespace game;

namespace {

class CityQuestTest : public contenttest::CitySavedGameScene {
protected:
    CityQuestTest()
        : CitySavedGameScene("city-quest-test",
                             R"({"axes": {"VerticalJoystick": {"negative": "s", "positive": "w"}}})") {}

    // Holds the stick forward until the condition holds, at most for the seconds given.
    bool WalkUntil(const std::function<bool()>& done, float seconds) {
        InputSystem::Of(runtime).Queue(InputEvent::KeyDown(KeyCode::W));
        bool reached = false;
        for (int i = 0; i < static_cast<int>(seconds / 0.02f) && !reached; ++i) {
            Step(0.02f);
            reached = done();
        }
        InputSystem::Of(runtime).Queue(InputEvent::KeyUp(KeyCode::W));
        Step(0.02f, 25);
        return reached;
    }
    float DistanceTo(const GameObject* o) const {
        return Vector3::Distance(player->transform()->position(), o->transform()->position());
    }
    GameObject* Find(const std::string& path) {
        GameObject* o = GameObject::Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    bool Shown(PanelType type) const { return panels && panels->CompareActivePanel(type); }
    bool Paused() const { return Time::timeScale() == Pauser::PAUSE_TIME_SCALE; }
    QuestProvider* Giver(const char* name) {
        return Find("Quests/" + std::string(name))->GetComponent<QuestProvider>();
    }
    std::vector<std::string> OfferedNames() {
        std::vector<std::string> names;
        auto* offer = FindObjectOfType<QuestOfferPanel>(true);
        for (const auto& row : offer->Items())
            if (row && row->gameObject()->activeSelf())
                names.push_back(row->Text());
        return names;
    }
    std::string QuestName(int id) const { return LocalizationManager::Instance().GetText(id); }
    // Beside the giver, the interact button opens the offer; the quest of that name is accepted and its
    // story closed. Whether it runs now.
    bool Accept(const char* giver, int nameId, const std::string& id) {
        QuestProvider* provider = Giver(giver);
        if (!provider)
            return false;
        player->transform()->SetPosition(provider->transform()->position() + Vector3(2.5f, 0, 0));
        Step(0.02f, 25);
        Tap(shared->interactButton.get());
        QuestItemControl* row = nullptr;
        if (auto* offer = FindObjectOfType<QuestOfferPanel>(true))
            for (const auto& item : offer->Items())
                if (item && item->gameObject()->activeSelf() && item->Text() == QuestName(nameId))
                    row = item.get();
        if (!row)
            return false;
        Tap(row->Button()->gameObject());
        Tap(Find("gui/QuestOfferPanel/Window/ButtonAccept"));
        auto* quests = ServiceLocator::Get<QuestManager>();
        if (!quests->CurrentQuest() || quests->CurrentQuest()->QuestID() != id)
            return false;
        if (Shown(PanelType::QuestNotification))
            Tap(Find("gui/QuestNotificationPanel/Window/ButtonExit"));
        return true;
    }
    // Holds the on-screen pedal until the condition holds (at most 6 s).
    void Hold(GameObject* pedal, const std::function<bool()>& until) {
        const Vector2 at = pedal->GetComponent<RectTransform>()->worldRect().center();
        InputSystem::Of(runtime).Queue(InputEvent::FingerDown(5, at));
        for (int i = 0; i < 300 && !until(); ++i)
            Step(0.02f);
        InputSystem::Of(runtime).Queue(InputEvent::FingerUp(5, at));
        Step(0.02f);
    }
    // The player at the wheel of the car, which stands still `back` metres before the point, heading along
    // `way` to it.
    void SeatBefore(VehicleComponents* car, const Vector3& point, Vector3 way, float back) {
        way.y = 0;
        const Vector3 into = way.normalized();
        const Vector3 at = point - into * back + Vector3(0, 0.3f, 0);
        auto* body = car->GetComponent<Rigidbody>();
        car->transform()->SetPositionAndRotation(at, Quaternion::LookRotation(into, Vector3::up));
        body->SetVelocity(Vector3::zero);
        body->SetAngularVelocity(Vector3::zero);
        if (car->driver.get() != player->transform())
            player->GetComponent<CarDriver>()->RunDirectlySitting(car);
        Step(0.02f, 25);
        // Seated in a quest's car, the next objective tells its story first.
        if (Shown(PanelType::QuestNotification))
            Tap(Find("gui/QuestNotificationPanel/Window/ButtonExit"));
    }
    // Drives the car the player sits in into the point and brakes there.
    void DriveTo(VehicleComponents* car, const Vector3& point, float within) {
        auto* body = car->GetComponent<Rigidbody>();
        Hold(shared->vehicleForwardButton.get(),
             [&] { return Vector3::Distance(car->transform()->position(), point) < within; });
        Hold(shared->vehicleBackButton.get(), [&] { return body->velocity().magnitude() < 0.3f; });
    }
    // Out of the car through the Vehicle button.
    void GetOut(VehicleComponents* car) {
        Tap(shared->vehicleButton.get());
        for (int i = 0; i < 400 && car->driver; ++i)
            Step(0.02f);
        Step(0.02f, 25);
    }
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f) && !done(); ++i)
            Step(0.02f);
        return done();
    }
};

TEST_F(CityQuestTest, AGoToQuestFromAGiverIsPlayedToItsEndAndStaysFinishedAfterARestart) {
    QuestProvider* mara = Giver("Mara");
    ASSERT_NE(mara, nullptr);
    ASSERT_GT(DistanceTo(mara->gameObject()), mara->InteractionDistance())
        << "the player starts out of reach";
    ASSERT_TRUE(WalkUntil([&] { return DistanceTo(mara->gameObject()) <= 3.2f; }, 4.0f));
    Step(0.02f, 20);  // the sensor scans three times a second
    ASSERT_TRUE(shared->interactButton->activeSelf()) << "the HUD offers the interact button";

    Tap(shared->interactButton.get());
    ASSERT_TRUE(Shown(PanelType::QuestOffer));
    EXPECT_TRUE(Paused());
    std::vector<std::string> offered = OfferedNames();
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered[0], QuestName(7007));

    Tap(Find("gui/QuestOfferPanel/Window/ButtonAccept"));
    auto* quests = ServiceLocator::Get<QuestManager>();
    ASSERT_NE(quests->CurrentQuest(), nullptr);
    EXPECT_EQ(quests->CurrentQuest()->QuestID(), "city_walk");
    // The objective's story, then back to the HUD with the quest line and the marker.
    ASSERT_TRUE(Shown(PanelType::QuestNotification));
    Tap(Find("gui/QuestNotificationPanel/Window/ButtonExit"));
    EXPECT_TRUE(Shown(PanelType::Game));
    EXPECT_FALSE(Paused());
    EXPECT_EQ(shared->questInfo->GetComponentInChildren<Text>()->text(), QuestName(7150));
    GameObject* goal = Find("Quests/QuestsContainer/city_walk/GoToCorner");
    const auto& caches = ServiceLocator::Get<EffectsManager>()->Caches();
    ASSERT_FALSE(caches.empty());
    ASSERT_EQ(caches.front()->Used.size(), 1u);
    GameObject* marker = caches.front()->Used.front()->gameObject();
    EXPECT_TRUE(marker->activeInHierarchy());
    EXPECT_LT(Vector3::Distance(marker->transform()->position(), goal->transform()->position()), 0.01f);

    // Walking north along the park reaches the marker.
    ASSERT_TRUE(WalkUntil([&] { return Shown(PanelType::QuestCompleted); }, 12.0f));
    EXPECT_LE(Vector3::Distance(player->transform()->position(), goal->transform()->position()), 2.5f);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Find("gui/QuestCompletedPanel/Window/Reward")->GetComponent<Text>()->text(), "100");
    EXPECT_FALSE(marker->activeSelf());
    Tap(Find("gui/QuestCompletedPanel/Window/ButtonClose"));
    EXPECT_TRUE(Shown(PanelType::Game));
    EXPECT_FALSE(Paused());
    EXPECT_EQ(quests->CurrentQuest(), nullptr);
    EXPECT_TRUE(ServiceLocator::Get<SaveEntities>()->PlayerSave()->finishedQuests.contains("city_walk"));

    // A new start over the same preference file: the giver no longer offers the walk.
    Quit();
    Boot();
    mara = Giver("Mara");
    ASSERT_TRUE(WalkUntil([&] { return DistanceTo(mara->gameObject()) <= 3.2f; }, 4.0f));
    Step(0.02f, 20);
    Tap(shared->interactButton.get());
    ASSERT_TRUE(Shown(PanelType::QuestOffer));
    offered = OfferedNames();
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(std::count(offered.begin(), offered.end(), QuestName(7007)), 0);
    EXPECT_EQ(offered[0], QuestName(7009));
    EXPECT_EQ(log.Count(LogType::Error), 0)
        << (log.Messages(LogType::Error).empty() ? "" : log.Messages(LogType::Error)[0]);
}

TEST_F(CityQuestTest, MoneyIsDepositedAndWithdrawnAtAnATM) {
    PlayerSaveEntity* save = ServiceLocator::Get<SaveEntities>()->PlayerSave();
    save->score = 750;
    save->bankDeposit = 1000;
    save->Save(true);
    GameObject* atm = Find("ATMs/ATM 1");
    player->transform()->SetPosition(atm->transform()->position() + Vector3(2.0f, 0, 0));
    Step(0.02f, 25);
    ASSERT_TRUE(shared->interactButton->activeSelf());

    Tap(shared->interactButton.get());
    ASSERT_TRUE(Shown(PanelType::ATMOffer));
    EXPECT_EQ(Find("gui/ATMOfferPanel/Window/ButtonDeposit/TextToDeposit")->GetComponent<Text>()->text(),
              "$750");
    Tap(Find("gui/ATMOfferPanel/Window/ButtonDeposit"));
    EXPECT_TRUE(Shown(PanelType::Game));
    EXPECT_FALSE(Paused());
    EXPECT_EQ(save->score, 0);
    EXPECT_EQ(save->bankDeposit, 1750);

    Step(0.02f, 25);
    Tap(shared->interactButton.get());
    ASSERT_TRUE(Shown(PanelType::ATMOffer));
    EXPECT_EQ(Find("gui/ATMOfferPanel/Window/ButtonWithdraw/TextToWithdraw")->GetComponent<Text>()->text(),
              "$1750");
    Tap(Find("gui/ATMOfferPanel/Window/ButtonWithdraw"));
    EXPECT_EQ(save->score, 1750);
    EXPECT_EQ(save->bankDeposit, 0);

    // A hack: the symbols of the sequence picked in its order pay the terminal's first reward as cash.
    Step(0.02f, 25);
    Tap(shared->interactButton.get());
    Tap(Find("gui/ATMOfferPanel/Window/ButtonHack"));
    ASSERT_TRUE(Shown(PanelType::HackingScreen));
    EXPECT_TRUE(Paused());
    auto* hacking = FindObjectOfType<HackingPanel>();
    ASSERT_EQ(hacking->Sequence().size(), 5u);
    ASSERT_EQ(hacking->Options().size(), 8u);
    std::vector<engine::Sprite*> order;
    for (const auto& symbol : hacking->Sequence())
        order.push_back(symbol->Sprite());
    for (engine::Sprite* symbol : order)
        for (const auto& option : hacking->Options())
            if (option->Sprite() == symbol)
                Tap(option->GetButton()->gameObject());
    ASSERT_TRUE(Shown(PanelType::HackingResult));
    EXPECT_EQ(Find("gui/HackingResultPanel/Window/Reward")->GetComponent<Text>()->text(), "$1000");
    EXPECT_EQ(save->score, 2750);
    Tap(Find("gui/HackingResultPanel/Window/ButtonClose"));
    EXPECT_TRUE(Shown(PanelType::Game));
    EXPECT_FALSE(Paused());

    // What the store holds survives a restart.
    Quit();
    Boot();
    save = ServiceLocator::Get<SaveEntities>()->PlayerSave();
    EXPECT_EQ(save->score, 2750);
    EXPECT_EQ(save->bankDeposit, 0);
    EXPECT_EQ(log.Count(LogType::Error), 0)
        << (log.Messages(LogType::Error).empty() ? "" : log.Messages(LogType::Error)[0]);
}

TEST_F(CityQuestTest, RexsTestDriveMakesACarAtTheCurbThatThePlayerGetsIntoAndDrivesThroughTheRings) {
    ASSERT_TRUE(Accept("Rex", 7017, "test_drive")) << "Rex offers the test drive";
    auto* quests = ServiceLocator::Get<QuestManager>();
    ASSERT_TRUE(Shown(PanelType::Game));

    // The car stands at the curb north of the givers, the objective's arrow over it.
    auto* use = Find("Quests/QuestsContainer/test_drive/GetIntoTheCar")->GetComponent<ObjectiveUseVehicle>();
    VehicleComponents* car = use->Vehicle();
    ASSERT_NE(car, nullptr);
    const Vector3 curb = use->spawnPosition->position();
    EXPECT_LT(Vector3::Distance(car->transform()->position(), curb), 1.0f);
    Step(0.02f, 25);
    EXPECT_LT(Vector3::Distance(car->transform()->position(), curb), 1.0f) << "it stands where it was made";
    EXPECT_EQ(shared->questInfo->GetComponentInChildren<Text>()->text(), QuestName(7165));

    // Beside it the HUD offers the Enter button; seated, the next objective shows its first ring up the
    // street.
    player->transform()->SetPosition(curb + Vector3(-2.2f, 0, 0));
    Step(0.02f, 25);
    ASSERT_TRUE(shared->vehicleButton->activeSelf());
    Tap(shared->vehicleButton.get());
    auto* driver = player->GetComponent<CarDriver>();
    for (int i = 0; i < 400 && car->driver.get() != player->transform(); ++i)
        Step(0.02f);
    ASSERT_EQ(car->driver.get(), player->transform());
    ASSERT_TRUE(driver->SittingInVehicle());
    Step(0.02f, 5);
    ASSERT_TRUE(Shown(PanelType::QuestNotification)) << "the drive's story";
    Tap(Find("gui/QuestNotificationPanel/Window/ButtonExit"));
    EXPECT_TRUE(Shown(PanelType::Vehicle));
    ASSERT_TRUE(shared->questInfo->activeInHierarchy()) << "the quest line shows at the wheel";
    EXPECT_EQ(shared->questInfo->GetComponentInChildren<Text>()->text(), QuestName(7167));
    GameObject* firstRing = Find("Quests/QuestsContainer/test_drive/DriveUpTheStreet/Waypoint 0");
    EXPECT_TRUE(firstRing->activeInHierarchy());

    // A finger held on the gas pedal drives it up the street through both rings: the quest is done.
    ASSERT_TRUE(shared->vehicleForwardButton->activeInHierarchy());
    const Vector2 pedal = shared->vehicleForwardButton->GetComponent<RectTransform>()->worldRect().center();
    InputSystem::Of(runtime).Queue(InputEvent::FingerDown(4, pedal));
    bool done = false;
    for (int i = 0; i < 1000 && !done; ++i) {
        Step(0.02f);
        done = Shown(PanelType::QuestCompleted);
    }
    InputSystem::Of(runtime).Queue(InputEvent::FingerUp(4, pedal));
    ASSERT_TRUE(done);
    EXPECT_GT(car->transform()->position().z, curb.z + 40.0f);
    EXPECT_EQ(Find("gui/QuestCompletedPanel/Window/Reward")->GetComponent<Text>()->text(), "200");
    Tap(Find("gui/QuestCompletedPanel/Window/ButtonClose"));
    EXPECT_EQ(quests->CurrentQuest(), nullptr);
    EXPECT_TRUE(bool(Ref<VehicleComponents>(car))) << "the car is left to the player";
}

// Rex's other job: a taxi pulls away from the curb with a driver into the traffic; the player who keeps
// up with it (on foot here, put 20 m behind it every half second) is paid when the time is up.
TEST_F(CityQuestTest, RexsTailTheCarSendsATaxiDownItsLaneAndPaysThePlayerWhoKeepsUp) {
    ASSERT_TRUE(Accept("Rex", 7019, "tail_the_car")) << "Rex offers the job";
    auto* quests = ServiceLocator::Get<QuestManager>();
    ASSERT_TRUE(Shown(PanelType::Game));

    // The taxi stands at the curb with somebody at the wheel, and sets off along the street.
    GameObject* spawn = Find("Quests/QuestsContainer/tail_the_car/FollowTheCar/SpawnPoint");
    GameObject* taxi = nullptr;
    for (GameObject* o : ServiceLocator::GetGameObjects(Tags::Vehicle))
        if (Vector3::Distance(o->transform()->position(), spawn->transform()->position()) < 2.0f)
            taxi = o;
    ASSERT_NE(taxi, nullptr);
    auto* car = taxi->GetComponent<VehicleComponents>();
    ASSERT_NE(car->driver, nullptr) << "a driver at the wheel";
    EXPECT_NE(car->driver.get(), player->transform());
    EXPECT_EQ(shared->questInfo->GetComponentInChildren<Text>()->text(), QuestName(7169));
    Vector3 last = taxi->transform()->position();
    float travelled = 0.0f;
    bool done = false, failed = false;
    for (int i = 0; i < 45 * 50 && !done && !failed; ++i) {
        Step(0.02f);
        if (i % 25 == 0 && Ref<GameObject>(taxi))
            player->transform()->SetPosition(taxi->transform()->position() -
                                             taxi->transform()->forward() * 20.0f);
        done = Shown(PanelType::QuestCompleted);
        failed = Shown(PanelType::QuestFailed);
        if (Ref<GameObject>(taxi)) {
            travelled += Vector3::Distance(taxi->transform()->position(), last);
            last = taxi->transform()->position();
        }
    }
    ASSERT_TRUE(done) << "paid at the time limit";
    ASSERT_TRUE(Ref<GameObject>(taxi));
    // Round the blocks along the lanes (waiting at junctions or behind the traffic on the way).
    EXPECT_GT(travelled, 100.0f) << "the taxi drove off";
    EXPECT_NE(car->driver, nullptr) << "still driven";
    EXPECT_EQ(Find("gui/QuestCompletedPanel/Window/Reward")->GetComponent<Text>()->text(), "250");
    Tap(Find("gui/QuestCompletedPanel/Window/ButtonClose"));
    EXPECT_EQ(quests->CurrentQuest(), nullptr);
}

// On foot at either garage the HUD shows the garage button, and it opens the door the player stands at.
TEST_F(CityQuestTest, TheGarageButtonOpensTheDoorOfTheGarageThePlayerStandsAt) {
    GameObject* button = FindObjectOfType<GamePanel>(true)->garageDoorsButton.get();
    ASSERT_NE(button, nullptr);
    for (const char* garage : {"Garages/Garage 1", "Garages/Garage 0"}) {
        SCOPED_TRACE(garage);
        const std::string path = garage;
        auto* doors = Find(path + "/Door")->GetComponent<GarageDoors>();
        auto* other = Find(path == "Garages/Garage 0" ? "Garages/Garage 1/Door" : "Garages/Garage 0/Door")
                          ->GetComponent<GarageDoors>();
        ASSERT_EQ(doors->State, GarageDoorsState::Closed);
        EXPECT_FALSE(button->activeInHierarchy()) << "away from the doors";
        player->transform()->SetPosition(Find(path + "/DoorZone")->transform()->position() -
                                         Vector3(0, 1.5f, 0));
        Step(0.02f, 10);
        ASSERT_TRUE(button->activeInHierarchy());
        Tap(button);
        Step(0.02f, 10);
        EXPECT_NE(doors->State, GarageDoorsState::Closed) << "its door opens";
        EXPECT_EQ(other->State, GarageDoorsState::Closed) << "the other stays shut";
        // Away again: the button goes and the door shuts behind him.
        player->transform()->SetPosition(
            GameObject::FindWithTag(Tags::PlayerInitPosition)->transform()->position());
        Step(0.02f, 400);
        EXPECT_EQ(doors->State, GarageDoorsState::Closed);
    }
}

// At the wheel of a police car the player is given a job a few seconds later: the job line shows it, and
// taking down the thief or wrecking the getaway car pays $1000.
TEST_F(CityQuestTest, APoliceCarsDriverIsGivenAJobAndPaidForIt) {
    PlayerSaveEntity* save = ServiceLocator::Get<SaveEntities>()->PlayerSave();
    const int before = save->score;
    // At the curb where Rex's test drive car stands, on the lane beside the start.
    const Vector3 curb = FindObjectOfType<ObjectiveUseVehicle>(true)->spawnPosition->position();
    GameObject* police = Instantiate(Resources::Load<GameObject>("Vehicles/Police"),
                                     curb + Vector3(0, 0.2f, 0), Quaternion::identity);
    player->GetComponent<CarDriver>()->RunDirectlySitting(police->GetComponent<VehicleComponents>());
    auto* jobs = ServiceLocator::Get<CrimeObjectives>();
    ASSERT_NE(jobs, nullptr);
    // Two jobs in a row: each of the two kinds once, since a job is not given again before all were.
    std::set<std::string> done;
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        for (int i = 0; i < 400 && !jobs->CurrentObjective(); ++i)
            Step(0.02f);
        GameplayObjective* job = jobs->CurrentObjective();
        ASSERT_NE(job, nullptr) << "a job within seconds";
        const std::string line =
            FindObjectOfType<MissionLabel>(true)->GetComponentInChildren<Text>(true)->text();
        EXPECT_TRUE(line == QuestName(7171) || line == QuestName(7172)) << line;
        if (auto* thief = dynamic_cast<ObjectiveKillTarget*>(job)) {
            ASSERT_NE(thief->Target(), nullptr) << "the thief is out on the sidewalk";
            EXPECT_LT(
                Vector3::Distance(thief->Target()->transform()->position(), job->transform()->position()),
                6.0f);
            thief->Target()->ApplyDamage(10000.0f, DamageTypes::Shot, player);
        } else {
            auto* getaway = dynamic_cast<ObjectiveDestroyVehicle*>(job);
            ASSERT_NE(getaway, nullptr);
            ASSERT_NE(getaway->Vehicle(), nullptr) << "the getaway car stands in the lane";
            getaway->Vehicle()->GetComponent<Health>()->ApplyDamage(100000.0f, DamageTypes::Shot, player);
        }
        done.insert(job->name());
        Step(0.02f, 10);
        EXPECT_EQ(jobs->CurrentObjective(), nullptr) << "the job is over";
        EXPECT_EQ(save->score, before + 1000 * n) << "and paid";
    }
    EXPECT_EQ(done.size(), 2u);
}

// Rex's errands: two stars on the player at once and a run to the park's corner; Rex's car driven into
// the garage; any car delivered to the yard in front of it.
TEST_F(CityQuestTest, MakeSomeNoisePutsTwoStarsOnThePlayerWhoGetsAwayToTheCorner) {
    ASSERT_TRUE(Accept("Rex", 7021, "make_noise"));
    EXPECT_EQ(ServiceLocator::Get<CrimeManager>()->StarCount(), 2) << "wanted at once";
    EXPECT_EQ(shared->questInfo->GetComponentInChildren<Text>()->text(), QuestName(7174));
    GameObject* corner = Find("Quests/QuestsContainer/make_noise/GetAway");
    player->transform()->SetPosition(corner->transform()->position() - Vector3(0, 0, 6));
    ASSERT_TRUE(WalkUntil([&] { return Shown(PanelType::QuestCompleted); }, 6.0f)) << "walking up to it";
    EXPECT_EQ(Find("gui/QuestCompletedPanel/Window/Reward")->GetComponent<Text>()->text(), "150");
}

TEST_F(CityQuestTest, ParkItEndsWhenRexsCarIsShutInTheGarage) {
    ASSERT_TRUE(Accept("Rex", 7023, "park_it"));
    ObjectiveUseVehicle* use = nullptr;
    for (ObjectiveUseVehicle* o : FindObjectsOfType<ObjectiveUseVehicle>(true))
        if (o->gameObject()->transform()->parent()->name() == "park_it")
            use = o;
    ASSERT_TRUE(use && use->Vehicle()) << "Rex's car at the curb";
    VehicleComponents* car = use->Vehicle();
    const Vector3 inside = Find("Garages/Garage 0/VehicleSpawnPosition")->transform()->position();
    const Vector3 front = Find("Garages/Garage 0/DoorZone")->transform()->position() - Vector3(0, 1.5f, 0);
    // In by the Vehicle button, then brought to the street before the garage (the drive there is the test
    // drive's).
    player->transform()->SetPosition(use->spawnPosition->position() + Vector3(-2.2f, 0, 0));
    Step(0.02f, 25);
    Tap(shared->vehicleButton.get());
    ASSERT_TRUE(StepUntil([&] { return car->driver.get() == player->transform(); }, 8.0f));
    SeatBefore(car, front, inside - front, 9.0f);
    EXPECT_EQ(shared->questInfo->GetComponentInChildren<Text>()->text(), QuestName(7176));
    DriveTo(car, front, 3.0f);
    auto* doors = Find("Garages/Garage 0/Door")->GetComponent<GarageDoors>();
    ASSERT_TRUE(StepUntil([&] { return doors->State == GarageDoorsState::Opened; }, 6.0f));
    DriveTo(car, inside, 2.0f);
    GetOut(car);
    player->transform()->SetPosition(front + (front - inside).normalized() * 25.0f + Vector3(0, 0.2f, 0));
    EXPECT_TRUE(StepUntil([&] { return Shown(PanelType::QuestCompleted); }, 12.0f)) << "stored";
    EXPECT_EQ(Find("gui/QuestCompletedPanel/Window/Reward")->GetComponent<Text>()->text(), "200");
    EXPECT_TRUE(ServiceLocator::Get<SaveEntities>()->PlayerSave()->garages[0]->vehicleInside);
}

TEST_F(CityQuestTest, ACarDeliveredToTheYardEndsTheDelivery) {
    ASSERT_TRUE(Accept("Rex", 7027, "car_delivery"));
    const Vector3 yard = Find("Quests/QuestsContainer/car_delivery/DeliverACar")->transform()->position();
    GameObject* sedan = Instantiate(Resources::Load<GameObject>("Vehicles/Sedan"),
                                    yard + Vector3(0, 0.3f, 12), Quaternion::identity);
    auto* car = sedan->GetComponent<VehicleComponents>();
    SeatBefore(car, yard, -Vector3::forward, 12.0f);
    DriveTo(car, yard, 1.5f);
    ASSERT_LT(Vector3::Distance(sedan->transform()->position(), yard), 3.0f) << "in the yard";
    GetOut(car);
    EXPECT_TRUE(StepUntil([&] { return Shown(PanelType::QuestCompleted); }, 4.0f)) << "left there";
    EXPECT_EQ(Find("gui/QuestCompletedPanel/Window/Reward")->GetComponent<Text>()->text(), "300");
}

// Mara's gun license, offered once her first quests are done: bought at the gun shop, it is finished.
TEST_F(CityQuestTest, TheGunLicenseEndsWithThePistolBoughtAtTheShop) {
    PlayerSaveEntity* save = ServiceLocator::Get<SaveEntities>()->PlayerSave();
    save->finishedQuests = {"city_walk", "old_friend", "lost_coins"};
    save->score = 2000;
    save->Save(true);
    Quit();
    Boot();
    ASSERT_TRUE(Accept("Mara", 7025, "gun_license"));
    EXPECT_EQ(shared->questInfo->GetComponentInChildren<Text>()->text(), QuestName(7178));
    GunShopItem* pistol = nullptr;
    for (GunShopItem* item : FindObjectsOfType<GunShopItem>(true))
        if (item->gunType == GunType::Pistol)
            pistol = item;
    ASSERT_NE(pistol, nullptr);
    pistol->Buy();
    EXPECT_TRUE(StepUntil([&] { return Shown(PanelType::QuestCompleted); }, 2.0f));
    EXPECT_EQ(Find("gui/QuestCompletedPanel/Window/Reward")->GetComponent<Text>()->text(), "150");
}

// Mara's friend needs a lift: the player in Rex's car stops beside him, he walks to the passenger door and
// gets in, and at the stop up the street he gets out again.
TEST_F(CityQuestTest, ALiftPicksTheFriendUpOnTheSidewalkAndDropsHimOffUpTheStreet) {
    PlayerSaveEntity* save = ServiceLocator::Get<SaveEntities>()->PlayerSave();
    save->finishedQuests = {"city_walk", "old_friend", "lost_coins"};
    save->Save(true);
    Quit();
    Boot();
    ASSERT_TRUE(Accept("Mara", 7029, "a_lift"));
    ObjectiveUseVehicle* use = nullptr;
    for (ObjectiveUseVehicle* o : FindObjectsOfType<ObjectiveUseVehicle>(true))
        if (o->gameObject()->transform()->parent()->name() == "a_lift")
            use = o;
    ASSERT_TRUE(use && use->Vehicle());
    // Held by reference: the quest takes the car away as it ends.
    Ref<VehicleComponents> ride(use->Vehicle());
    VehicleComponents* car = ride.get();
    player->transform()->SetPosition(use->spawnPosition->position() + Vector3(-2.2f, 0, 0));
    Step(0.02f, 25);
    Tap(shared->vehicleButton.get());
    ASSERT_TRUE(StepUntil([&] { return car->driver.get() == player->transform(); }, 8.0f));
    Step(0.02f, 10);
    if (Shown(PanelType::QuestNotification))
        Tap(Find("gui/QuestNotificationPanel/Window/ButtonExit"));
    EXPECT_EQ(shared->questInfo->GetComponentInChildren<Text>()->text(), QuestName(7182));

    // Stopped in the lane beside him: he comes and sits beside the player.
    const Vector3 pickup = FindObjectOfType<ObjectivePickupPassenger>(true)->transform()->position();
    SeatBefore(car, pickup, Vector3::forward, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return car->passenger != nullptr; }, 20.0f)) << "the friend got in";
    Ref<Transform> friendInCar = car->passenger;
    Step(0.02f, 10);
    if (Shown(PanelType::QuestNotification))
        Tap(Find("gui/QuestNotificationPanel/Window/ButtonExit"));
    EXPECT_EQ(shared->questInfo->GetComponentInChildren<Text>()->text(), QuestName(7184));

    // Up the street at his stop (the drive there is the test drive's) he gets out.
    const Vector3 stop = FindObjectOfType<ObjectiveDropOffPassenger>(true)->transform()->position();
    SeatBefore(car, stop, Vector3::forward, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::QuestCompleted); }, 10.0f));
    EXPECT_TRUE(!ride || ride->passenger.get() != friendInCar.get()) << "out of the car";
    EXPECT_EQ(Find("gui/QuestCompletedPanel/Window/Reward")->GetComponent<Text>()->text(), "200");
}

// Mara's old lamps: in Rex's car the player drives onto the park's north sidewalk into one old lamp after
// another; each knocked over counts, and the third ends the quest with its reward shown.
TEST_F(CityQuestTest, TheOldLampsAreKnockedDownWithRexsCarAndTheQuestEnds) {
    PlayerSaveEntity* save = ServiceLocator::Get<SaveEntities>()->PlayerSave();
    save->finishedQuests = {"city_walk",       "old_friend",  "lost_coins",
                            "deliver_package", "gun_license", "a_lift"};
    save->score = 0;
    save->Save(true);
    Quit();
    Boot();
    ASSERT_TRUE(Accept("Mara", 7031, "old_lamps"));
    ObjectiveUseVehicle* use = nullptr;
    for (ObjectiveUseVehicle* o : FindObjectsOfType<ObjectiveUseVehicle>(true))
        if (o->gameObject()->transform()->parent()->name() == "old_lamps")
            use = o;
    ASSERT_TRUE(use && use->Vehicle());
    Ref<VehicleComponents> ride(use->Vehicle());
    player->transform()->SetPosition(use->spawnPosition->position() + Vector3(-2.2f, 0, 0));
    Step(0.02f, 25);
    Tap(shared->vehicleButton.get());
    ASSERT_TRUE(StepUntil([&] { return ride->driver.get() == player->transform(); }, 8.0f));
    Step(0.02f, 10);
    if (Shown(PanelType::QuestNotification))
        Tap(Find("gui/QuestNotificationPanel/Window/ButtonExit"));
    const auto line = [&] { return shared->questInfo->GetComponentInChildren<Text>()->text(); };
    EXPECT_EQ(line(), Format(QuestName(7186), 0, 3));

    // From the street north of each lamp, the gas pedal takes the car up the curb and into it (the drive
    // round the corner is the test drive's).
    std::vector<BreakableItem*> lamps = Find("OldLamps")->GetComponentsInChildren<BreakableItem>();
    ASSERT_EQ(lamps.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(lamps[i]->gameObject()->name());
        const Vector3 at = lamps[i]->transform()->position();
        SeatBefore(ride.get(), at, Vector3(-1, 0, -0.5f), 10.0f);
        Hold(shared->vehicleForwardButton.get(), [&] { return lamps[i]->Broken(); });
        ASSERT_TRUE(lamps[i]->Broken()) << "knocked over";
        Hold(shared->vehicleBackButton.get(),
             [&] { return ride->GetComponent<Rigidbody>()->velocity().magnitude() < 0.3f; });
        if (i < 2) {
            EXPECT_EQ(line(), Format(QuestName(7186), i + 1, 3));
        }
    }
    EXPECT_FALSE(lamps[3]->Broken()) << "one left standing";
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::QuestCompleted); }, 4.0f));
    EXPECT_EQ(Find("gui/QuestCompletedPanel/Window/Reward")->GetComponent<Text>()->text(), "250");
    Tap(Find("gui/QuestCompletedPanel/Window/ButtonClose"));
    EXPECT_TRUE(ServiceLocator::Get<SaveEntities>()->PlayerSave()->finishedQuests.contains("old_lamps"));
}

TEST_F(CityQuestTest, ACarParkedInAGarageIsThereAfterARestart) {
    GameObject* garage = Find("Garages/Garage 0");
    GameObject* zone = Find("Garages/Garage 0/DoorZone");
    auto* doors = Find("Garages/Garage 0/Door")->GetComponent<GarageDoors>();
    const Vector3 inside = Find("Garages/Garage 0/VehicleSpawnPosition")->transform()->position();
    ASSERT_EQ(doors->State, GarageDoorsState::Closed);

    // The player seated in a sedan on the street in front of the garage, facing its door; the gas pedal
    // takes him into the zone at the door, which opens for the car; then on into the garage and the brake.
    const Vector3 front = zone->transform()->position() - Vector3(0, 1.5f, 0);
    const Vector3 into = (inside - front).normalized();
    GameObject* sedan =
        Instantiate(Resources::Load<GameObject>("Vehicles/Sedan"), front - into * 9.0f + Vector3(0, 0.3f, 0),
                    Quaternion::LookRotation(into, Vector3::up));
    auto* car = sedan->GetComponent<VehicleComponents>();
    player->GetComponent<CarDriver>()->RunDirectlySitting(car);
    Step(0.02f, 25);
    auto* body = sedan->GetComponent<Rigidbody>();
    const auto stopped = [&] { return body->velocity().magnitude() < 0.3f; };
    Hold(shared->vehicleForwardButton.get(),
         [&] { return Vector3::Distance(sedan->transform()->position(), front) < 3.0f; });
    Hold(shared->vehicleBackButton.get(), stopped);
    for (int i = 0; i < 300 && doors->State != GarageDoorsState::Opened; ++i)
        Step(0.02f);
    ASSERT_EQ(doors->State, GarageDoorsState::Opened);
    Hold(shared->vehicleForwardButton.get(),
         [&] { return Vector3::Distance(sedan->transform()->position(), inside) < 2.0f; });
    Hold(shared->vehicleBackButton.get(), stopped);
    ASSERT_LT(Vector3::Distance(sedan->transform()->position(), inside), 2.5f) << "in the garage";

    // Out of the car and away from the garage: the doors shut and the car is kept.
    Tap(shared->vehicleButton.get());
    for (int i = 0; i < 400 && car->driver; ++i)
        Step(0.02f);
    ASSERT_EQ(car->driver.get(), nullptr);
    Step(0.02f, 50);
    player->transform()->SetPosition(garage->transform()->position() + Vector3(30, 0, 0));
    Ref<GameObject> kept = sedan;
    for (int i = 0; i < 600 && kept; ++i)
        Step(0.02f);
    EXPECT_EQ(doors->State, GarageDoorsState::Closed);
    ASSERT_FALSE(kept) << "stored behind the shut doors";
    EXPECT_TRUE(ServiceLocator::Get<SaveEntities>()->PlayerSave()->garages[0]->vehicleInside);

    // A new start: at the garage door its button on the HUD opens the doors on the car.
    Quit();
    Boot();
    zone = Find("Garages/Garage 0/DoorZone");
    player->transform()->SetPosition(zone->transform()->position() - Vector3(0, 1.4f, 0));
    Step(0.02f, 10);
    GameObject* button = FindObjectOfType<GamePanel>(true)->garageDoorsButton.get();
    ASSERT_TRUE(button && button->activeInHierarchy());
    Tap(button);
    Step(0.02f, 10);
    VehicleComponents* back = nullptr;
    for (VehicleComponents* v : FindObjectsOfType<VehicleComponents>())
        if (Vector3::Distance(v->transform()->position(), inside) < 1.0f)
            back = v;
    ASSERT_NE(back, nullptr) << "the car stands in the garage again";
    EXPECT_EQ(back->GetComponent<VehiclePrefabId>()->tid, "Sedan");
}

}  // namespace
