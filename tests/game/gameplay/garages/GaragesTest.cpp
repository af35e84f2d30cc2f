// Garages: the doors, the zone at the entrance, and the vehicle kept in the player save behind shut doors.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/ai/spawners/PlayerRespawner.h"
#include "game/core/saves/GarageSaveEntity.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/settings/PrefabsContainer.h"
#include "game/gameplay/garages/GarageControlZone.h"
#include "game/gameplay/garages/GarageDoors.h"
#include "game/gameplay/garages/GarageInterior.h"
#include "game/gameplay/garages/GarageManager.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/hub/VehiclePrefabId.h"
#include "game/vehicles/hub/VehiclePrefabsScriptableObject.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using game::GarageDoorsState;

namespace garagetest {

// A garage at the origin: its interior a 6 m box, the door on its south side sliding up 3 m at 3 m/s,
// the zone in front of it; a catalogue with a car and a bicycle; the player far to the south.
class GaragesTest : public coretest::GameTest {
protected:
    // The store is installed before SaveEntities is created, so the saves start from empty
    // preferences. References and settings are filled in between BeginConstruction and
    // EndConstruction, and the closing Step runs the first frame with everything already wired.
    GaragesTest() {
        Debug::SetConsoleEnabled(false);
        PlayerPrefs::SetStore(&store);
        runtime.BeginConstruction();
        player = Make("Player");
        player->SetTag(game::Tags::Player);
        player->AddComponent<BoxCollider>()->SetSize({0.6f, 1.8f, 0.6f});
        player->AddComponent<Rigidbody>()->SetIsKinematic(true);
        // 57 m south of the door, so the player starts outside the zone and beyond the 20 m that
        // lets the doors shut.
        player->transform()->SetPosition({0, 1, -60});
        saves = Make("Saves")->AddComponent<game::SaveEntities>();
        respawner = Make("Respawner")->AddComponent<game::PlayerRespawner>();
        auto* container = Make("Prefabs")->AddComponent<game::PrefabsContainer>();
        container->vehiclePrefabs = &catalogue;
        holder = Make("Templates");
        // The templates hang under an inactive object, so they do not take part in the scene as
        // vehicles. Named() also uses this parent to tell them from real ones.
        holder->SetActive(false);
        // The two lists hold different types: cars are listed by their VehiclePrefabId, bicycles
        // by their GameObject. A stored tid has to be found in either one.
        catalogue.prefabs = {Vehicle("sedan", holder)->GetComponent<game::VehiclePrefabId>()};
        catalogue.bicycles = {Vehicle("bmx", holder)};

        GameObject* garage = Make("Garage");
        manager = garage->AddComponent<game::GarageManager>();
        // Must match the index Slot() reads, garages[2]; with another number the tests would look
        // at a slot this garage does not write.
        manager->garageNum = 2;
        GameObject* spawn = Make("Spawn", garage);
        // Differs from the place where the tests park a car, (0, 0.6, 0), so a returned vehicle's
        // position shows that it came from the spawn point.
        spawn->transform()->SetPosition({0, 0.5f, 1});
        manager->vehicleSpawnPosition = spawn->transform();
        GameObject* door = Make("Door", garage);
        door->transform()->SetPosition({0, 1.5f, -3});
        doors = door->AddComponent<game::GarageDoors>();
        doors->speed = 3.0f;
        GameObject* opened = Make("Opened", garage);
        // 3 m above the shut door at y 1.5, so at speed 3 the door travels for about one second.
        opened->transform()->SetPosition({0, 4.5f, -3});
        doors->openedPostionTransform = opened->transform();
        GameObject* inside = Make("Interior", garage);
        inside->transform()->SetPosition({0, 1.5f, 0});
        auto* box = inside->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        // Centred on (0, 1.5, 0), the box covers x -3 to 3, y 0 to 3 and z -3 to 3, ending in the
        // plane of the door.
        box->SetSize({6, 3, 6});
        inside->AddComponent<game::GarageInterior>();
        GameObject* front = Make("Zone");
        front->transform()->SetPosition({0, 1.5f, -6});
        auto* zoneBox = front->AddComponent<BoxCollider>();
        zoneBox->SetIsTrigger(true);
        // Centred on z -6 and 4 m deep, the zone covers z -8 to -4. It stops 1 m short of the
        // interior, so a point in one is never in the other.
        zoneBox->SetSize({6, 3, 4});
        zone = front->AddComponent<game::GarageControlZone>();
        zone->doors = doors;
        runtime.EndConstruction();
        Step();
    }
    // The store is a member that dies with the fixture, so the static pointer to it is cleared
    // first; the destructor body runs before members are destroyed.
    ~GaragesTest() override { PlayerPrefs::SetStore(nullptr); }

    // A drivable vehicle with its identity, a body and a trigger-tripping collider.
    GameObject* Vehicle(const std::string& tid, GameObject* parent = nullptr, const Vector3& at = {}) {
        // The object's name is the tid, which is what Named() searches by. With a parent given it
        // becomes a template, without one a vehicle in the world.
        GameObject* o = Make(tid, parent);
        o->SetTag(game::Tags::Vehicle);
        o->transform()->SetPosition(at);
        o->AddComponent<BoxCollider>()->SetSize({1.6f, 1.2f, 3});
        o->AddComponent<Rigidbody>()->SetIsKinematic(true);
        o->AddComponent<game::VehicleComponents>();
        o->AddComponent<game::VehiclePrefabId>()->tid = tid;
        return o;
    }
    game::GarageSaveEntity& Slot() { return *saves->PlayerSave()->garages[2]; }
    // Three frames of 0.02 s pass after the move, so that the triggers can notice the player
    // entering or leaving before the test looks.
    void PlayerTo(const Vector3& at) {
        player->transform()->SetPosition(at);
        Step(0.02f, 3);
    }
    // Steps at most 200 frames of 0.02 s, 4 s in all, against about 1 s of door travel, so a door
    // that never arrives fails the test instead of hanging it. A failed ASSERT_EQ returns only
    // from this helper; the calling test goes on.
    void WaitFor(GarageDoorsState state) {
        for (int i = 0; i < 200 && doors->State != state; ++i)
            Step(0.02f);
        ASSERT_EQ(doors->State, state);
    }
    // Matches by the start of the name, so a copy whose name carries a suffix is found too. The
    // catalogue's templates have the same names and are left out by their parent.
    std::vector<GameObject*> Named(const std::string& name) {
        std::vector<GameObject*> found;
        for (auto* id : FindObjectsOfType<game::VehiclePrefabId>())
            if (id->gameObject()->name().starts_with(name) &&
                id->transform()->parent() != holder->transform())
                found.push_back(id->gameObject());
        return found;
    }

    PreferenceStore store;
    game::VehiclePrefabsScriptableObject catalogue;
    GameObject* player = nullptr;
    GameObject* holder = nullptr;
    game::SaveEntities* saves = nullptr;
    game::PlayerRespawner* respawner = nullptr;
    game::GarageManager* manager = nullptr;
    game::GarageDoors* doors = nullptr;
    game::GarageControlZone* zone = nullptr;
};

TEST_F(GaragesTest, ACarLeftBehindIsStoredWhenTheDoorsShutAndComesBackWhenTheyOpen) {
    std::vector<std::string> garaged;
    manager->VehicleGaraged.Add({player, [&](game::VehiclePrefabId* id) { garaged.push_back(id->tid); }});
    doors->Open();
    WaitFor(GarageDoorsState::Opened);
    EXPECT_NEAR(doors->transform()->position().y, 4.5f, 1e-4f);
    // Held as a Ref because the garage destroys the car: the Ref then tests false, where a raw
    // pointer would dangle.
    Ref<GameObject> car = Vehicle("sedan", nullptr, {0, 0.6f, 0});
    PlayerTo({0, 1, -6});  // in the zone
    EXPECT_TRUE(zone->IsPlayerIn());
    PlayerTo({0, 1, -40});  // more than 20 m away
    EXPECT_FALSE(zone->IsPlayerIn());
    WaitFor(GarageDoorsState::Closed);
    Step();
    EXPECT_FALSE(bool(car));
    EXPECT_EQ(garaged, std::vector<std::string>{"sedan"});
    EXPECT_TRUE(Slot().vehicleInside);
    EXPECT_EQ(Slot().prefabTid, "sedan");
    // Read straight from the preferences under the entity's key, which proves the record was
    // written out and not just changed in memory.
    EXPECT_EQ(PlayerPrefs::GetString(Slot().EntityKey() + "|Param:prefabTid"), "sedan") << "saved at once";

    doors->Open();
    // No frame is stepped after Open(): the vehicle must be back as soon as the call returns. The
    // slot is emptied with it, so opening again cannot produce a second car.
    std::vector<GameObject*> back = Named("sedan");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->transform()->position(), Vector3(0, 0.5f, 1));
    EXPECT_FALSE(Slot().vehicleInside);
    EXPECT_EQ(Slot().prefabTid, "");
}

TEST_F(GaragesTest, ThePlayerInsideKeepsTheDoorsOpenOnFootOrAtTheWheel) {
    doors->Open();
    WaitFor(GarageDoorsState::Opened);
    PlayerTo({0, 1, 0});
    doors->Close();
    Step(0.02f, 3);
    EXPECT_EQ(doors->State, GarageDoorsState::Opened) << "opened again at once";

    // Seated in a car inside (no collider of his own): the car is not stored with him.
    Ref<GameObject> car = Vehicle("sedan", nullptr, {0, 0.6f, 0});
    // With his collider off, the interior can know of the player only through the driver set on
    // the car below.
    player->GetComponent<BoxCollider>()->SetEnabled(false);
    car->GetComponent<game::VehicleComponents>()->driver = player->transform();
    Step(0.02f, 3);
    doors->Close();
    // 100 frames are 2 s, twice the door's travel time, so doors that kept closing would have
    // reached Closed by now.
    Step(0.02f, 100);
    EXPECT_TRUE(bool(car));
    EXPECT_NE(doors->State, GarageDoorsState::Closed);
    EXPECT_FALSE(Slot().vehicleInside);
}

TEST_F(GaragesTest, NoVehicleIsLostWithoutARecord) {
    doors->Open();
    WaitFor(GarageDoorsState::Opened);
    Ref<GameObject> first = Vehicle("sedan", nullptr, {-1.5f, 0.6f, 0});
    // Two frames let the interior track the first car before the others appear. The slot holds one
    // vehicle, so this order decides which is stored.
    Step(0.02f, 2);
    Ref<GameObject> second = Vehicle("sedan", nullptr, {1.5f, 0.6f, 0});
    // Its tid is in neither catalogue list, so it could not be made again from a record. It must
    // therefore stay in the world.
    Ref<GameObject> unknown = Vehicle("prototype", nullptr, {0, 0.6f, 2});
    doors->Close();
    WaitFor(GarageDoorsState::Closed);
    Step(0.02f, 10);
    EXPECT_FALSE(bool(first)) << "the one tracked first is stored";
    EXPECT_TRUE(bool(second)) << "the other one stays in the world";
    EXPECT_TRUE(bool(unknown));
    EXPECT_EQ(Slot().prefabTid, "sedan");

    // A vehicle that can be made again from any list of the catalogues is kept: a bicycle.
    Object::Destroy(second.get());
    Object::Destroy(unknown.get());
    doors->Open();
    WaitFor(GarageDoorsState::Opened);
    // Opening brought the stored sedan back. It is removed here so that the bicycle is the only
    // vehicle inside when the doors shut.
    for (GameObject* car : Named("sedan"))
        Object::Destroy(car);
    Ref<GameObject> bike = Vehicle("bmx", nullptr, {0, 0.6f, 0});
    Step(0.02f, 2);
    doors->Close();
    WaitFor(GarageDoorsState::Closed);
    Step();
    EXPECT_FALSE(bool(bike));
    EXPECT_EQ(Slot().prefabTid, "bmx");
    doors->Open();
    EXPECT_EQ(Named("bmx").size(), 1u);
}

TEST_F(GaragesTest, TheZoneOpensForACarThePlayerDrivesAndForgetsThePlayerAfterARespawn) {
    // Starts outside the zone and is then moved in, with its mode already set to Player when it
    // enters. The player object itself stays at z -60, so the mode alone makes the doors open.
    GameObject* car = Vehicle("sedan", nullptr, {0, 0.6f, -20});
    car->AddComponent<game::VehicleModesHandler>()->mode = game::VehicleMode::Player;
    car->transform()->SetPosition({0, 0.6f, -6});
    Step(0.02f, 3);
    EXPECT_EQ(doors->State, GarageDoorsState::Opening);

    PlayerTo({0, 1, -6});
    ASSERT_TRUE(zone->IsPlayerIn());
    // The player has not moved from the zone; the event alone clears the flag, without any exit
    // from the trigger.
    respawner->AfterRespawn.Raise();
    EXPECT_FALSE(zone->IsPlayerIn());
}

}  // namespace garagetest
