// The airplane hangar: using its counter opens the hangar's screen (once); each row buys the airplane,
// spawns the bought one for free at a free spawn point and brings it back for the respawn fee; a full
// airfield reports the failure and charges nothing; prices the player cannot pay are red; the back button
// returns to the panel shown before; the marker stands over the counter while the player is near.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ai/spawners/AirplaneSpawner.h"
#include "game/ai/spawners/SpawnPoint.h"
#include "game/core/panels/BasicPanel.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/panels/SharedGui.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/Layers.h"
#include "game/core/settings/PrefabsContainer.h"
#include "game/gameplay/interaction/EffectsManager.h"
#include "game/gameplay/interaction/GameplayEffect.h"
#include "game/ui/hangar/AirplaneItemControl.h"
#include "game/ui/hangar/AirplaneSelectionPanel.h"
#include "game/ui/hangar/AirplaneShopInfo.h"
#include "game/ui/hangar/AirplaneShoppingZone.h"
#include "game/ui/shops/ShopSounds.h"
#include "game/vehicles/aircraft/AirplaneController.h"
#include "game/vehicles/hub/VehiclePrefabId.h"
#include "game/vehicles/hub/VehiclePrefabsScriptableObject.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using State = game::AirplaneItemControl::EState;

namespace uitest {

// The constructor makes what has to exist before the scene: the player, the save and the
// templates. Open builds the scene itself, so a test can first set the money and purchases that
// the hangar is to start from.
class HangarTest : public coretest::GameTest {
protected:
    HangarTest() {
        // Stored preferences outlive a test, so an airplane bought in one would already be owned
        // in the next. They are cleared before the save component is made.
        PlayerPrefs::DeleteAll();
        player = Make("Player");
        player->SetTag(game::Tags::Player);
        saves = Make("Saves")->AddComponent<game::SaveEntities>();
        Make("Sounds")->AddComponent<game::ShopSounds>();
        GameObject* holder = Make("Templates");
        // Templates under an inactive parent take no part in the scene, and Planes leaves them out
        // for the same reason.
        holder->SetActive(false);
        catalogue.airplanePrefabs.emplace_back(MakePlane(holder));
        // The container is given the catalogue's address, so the catalogue is a member of the
        // fixture and not a local of this constructor.
        Make("Prefabs")->AddComponent<game::PrefabsContainer>()->vehiclePrefabs = &catalogue;
        row = MakeRow(holder);
        GameObject* marker = Make("Marker", holder);
        markerPrefab = marker->AddComponent<game::GameplayEffect>();
    }

    // The hangar's scene: the HUD with the on-foot panel shown, the hangar's screen, the spawner with one
    // spawn point, the counter.
    void Open() {
        // The whole scene is wired inside one construction, so components start with their fields
        // set and can find one another whatever the order in which they are made here.
        runtime.BeginConstruction();
        GameObject* gui = Make("Gui");
        gui->AddComponent<game::SharedGui>();
        Make("Effects")->AddComponent<game::EffectsManager>();
        Make("Game", gui)->AddComponent<game::BasicPanel>()->panelType = game::PanelType::Game;
        GameObject* screen = Make("Hangar", gui);
        // The screen begins hidden. The panels manager shows it once the counter is used.
        screen->SetActive(false);
        panel = screen->AddComponent<game::AirplaneSelectionPanel>();
        panel->itemPrefab = row;
        panel->listControl = screen->transform();
        panel->buttonBack = Make("Back", screen)->AddComponent<Button>();
        panel->textStatus = Make("Status", screen)->AddComponent<Text>();
        auto* manager = Make("PanelsManager")->AddComponent<game::PanelsManager>();
        manager->roots.push_back(gui);
        panels = manager;
        GameObject* airfield = Make("Airfield");
        airfield->AddComponent<game::AirplaneSpawner>();
        GameObject* point = Make("Point", airfield);
        // A place away from the origin, so an airplane found here was put here by the spawner
        // rather than left at a default position.
        point->transform()->SetPosition({0, 0, 40});
        point->AddComponent<game::SpawnPoint>();
        GameObject* counter = Make("Counter");
        counter->transform()->SetPosition({0, 0, 5});
        zone = counter->AddComponent<game::AirplaneShoppingZone>();
        zone->effectPrefab = markerPrefab;
        runtime.EndConstruction();
        Step();
        // Using the counter opens the screen, which fills its list. The frame before lets the new
        // scene start, and the one after lets the list settle.
        zone->Interact();
        Step();
        // One airplane in the catalogue gives one row. The check also guards the access to the
        // first element below.
        ASSERT_EQ(panel->Items().size(), 1u);
        item = panel->Items()[0].get();
    }

    game::VehiclePrefabId* MakePlane(GameObject* holder) {
        GameObject* o = Make("Jet", holder);
        // The same layer as the truck that blocks the spawn point in the test of the full
        // airfield.
        o->SetLayer(game::Layers::Impact);
        o->AddComponent<BoxCollider>()->SetSize({4, 1, 4});
        o->AddComponent<game::AirplaneController>()->airplaneBounds =
            Bounds(Vector3(0, 1, 0), Vector3(4, 1, 4));
        auto* info = o->AddComponent<game::AirplaneShopInfo>();
        info->itemName = "Jet";
        // The three prices differ, so a text or a charge that used the wrong one would show up.
        info->price = 1000;
        info->respawnPrice = 100;
        info->repairPrice = 300;
        auto* id = o->AddComponent<game::VehiclePrefabId>();
        // The key under which a purchase is kept in the save's set of bought airplanes.
        id->tid = "jet";
        return id;
    }
    GameObject* MakeRow(GameObject* holder) {
        GameObject* o = Make("Row", holder);
        auto* control = o->AddComponent<game::AirplaneItemControl>();
        // The starting colours matter: a price the player can pay keeps its own colour, so the
        // green of the respawn fee is what the tests expect when the money suffices.
        const auto text = [&](const char* name, Color colour) {
            auto* t = Make(name, o)->AddComponent<Text>();
            t->SetColor(colour);
            return t;
        };
        control->textName = text("Name", Color::white);
        control->textPrice = text("Price", Color::yellow);
        control->textRepairPrice = text("Repair", Color::white);
        control->textRespawnPrice = text("Respawn price", Color::green);
        control->image = Make("Picture", o)->AddComponent<Image>();
        control->buttonBuy = Make("Buy", o)->AddComponent<Button>();
        control->buttonSpawn = Make("Spawn", o)->AddComponent<Button>();
        control->buttonRespawn = Make("Respawn", o)->AddComponent<Button>();
        return o;
    }
    game::PlayerSaveEntity* Save() { return saves->PlayerSave(); }
    std::vector<game::AirplaneController*> Planes() {
        // Objects that are inactive in the hierarchy are skipped, so the template does not count
        // as a spawned airplane.
        std::vector<game::AirplaneController*> out;
        for (auto* plane : FindObjectsOfType<game::AirplaneController>())
            if (plane->gameObject()->activeInHierarchy())
                out.push_back(plane);
        return out;
    }
    // The only button the row shows.
    Button* Shown() {
        // Looks in the order buy, spawn, respawn and gives null if none of the three is shown.
        for (Button* b : {item->buttonBuy.get(), item->buttonSpawn.get(), item->buttonRespawn.get()})
            if (b->gameObject()->activeSelf())
                return b;
        return nullptr;
    }

    GameObject* player = nullptr;
    game::SaveEntities* saves = nullptr;
    game::VehiclePrefabsScriptableObject catalogue;
    GameObject* row = nullptr;
    game::GameplayEffect* markerPrefab = nullptr;
    // This pointer and those after it stay null until Open has run.
    game::AirplaneSelectionPanel* panel = nullptr;
    game::PanelsManager* panels = nullptr;
    game::AirplaneShoppingZone* zone = nullptr;
    game::AirplaneItemControl* item = nullptr;
};

TEST_F(HangarTest, ARowBuysSpawnsAndRespawnsItsAirplane) {
    // One short of the price of 1000 but enough for the respawn fee of 100, so one text must turn
    // red while the other stays green.
    Save()->score = 999;
    Open();
    EXPECT_TRUE(panels->CompareActivePanel(game::PanelType::AirplaneSelection));
    EXPECT_EQ(zone->Dialog(), panel);
    EXPECT_EQ(item->textName->text(), "Jet");
    EXPECT_EQ(item->textPrice->text(), "$1000");
    EXPECT_EQ(item->textRepairPrice->text(), "$300");
    EXPECT_EQ(item->textRespawnPrice->text(), "$100");
    EXPECT_EQ(item->State(), State::Buy);
    EXPECT_EQ(Shown(), item->buttonBuy.get());
    EXPECT_EQ(item->textPrice->color(), Color(1, 0, 0, 1)) << "$999 does not pay it";
    EXPECT_EQ(item->textRespawnPrice->color(), Color::green);

    item->buttonBuy->onClick.Invoke();
    EXPECT_EQ(Save()->score, 999) << "refused: nothing changes";
    EXPECT_EQ(item->State(), State::Buy);

    // The money is changed behind the row's back, so the click has to judge by the current amount
    // and not by the colour shown earlier.
    Save()->score = 1000;
    zone->Interact();
    EXPECT_EQ(zone->Dialog(), panel) << "a second use while it is open does nothing";
    item->buttonBuy->onClick.Invoke();
    EXPECT_EQ(Save()->score, 0) << "money equal to the price pays it";
    EXPECT_TRUE(Save()->buyedAirplanes.contains("jet"));
    EXPECT_EQ(Shown(), item->buttonSpawn.get());
    // The purchase left 0, so the fee of 100 has become too high and its text must be coloured
    // again without reopening the screen.
    EXPECT_EQ(item->textRespawnPrice->color(), Color(1, 0, 0, 1));

    item->buttonSpawn->onClick.Invoke();
    ASSERT_EQ(Planes().size(), 1u);
    game::AirplaneController* plane = Planes()[0];
    EXPECT_EQ(plane->transform()->position(), Vector3(0, 0, 40));
    EXPECT_EQ(Shown(), item->buttonRespawn.get());
    EXPECT_EQ(Save()->score, 0) << "the spawn is free";

    // The respawn fee brings the same airplane back.
    plane->transform()->SetPosition({50, 2, 90});
    Step();
    item->buttonRespawn->onClick.Invoke();
    EXPECT_EQ(plane->transform()->position(), Vector3(50, 2, 90)) << "no money for the fee";
    // 150 - 100 = 50: the fee is charged, not the price of 1000.
    Save()->score = 150;
    item->buttonRespawn->onClick.Invoke();
    EXPECT_EQ(Save()->score, 50);
    EXPECT_EQ(plane->transform()->position(), Vector3(0, 0, 40));
    // Still one airplane: it was moved, not joined by a second.
    EXPECT_EQ(Planes().size(), 1u);

    panel->buttonBack->onClick.Invoke();
    EXPECT_TRUE(panels->CompareActivePanel(game::PanelType::Game));
    // The counter has to forget the screen when it closes, since a dialog it still held would make
    // the next use do nothing.
    EXPECT_EQ(zone->Dialog(), nullptr);

    // Another screen that replaces the hangar's (the player is killed) does not keep it from opening again.
    zone->Interact();
    // This replaces the screen without its back button, so the counter gets no ordinary close and
    // must still open it again.
    panels->ShowPanel(game::PanelType::Game);
    zone->Interact();
    EXPECT_TRUE(panels->CompareActivePanel(game::PanelType::AirplaneSelection));
    panel->buttonBack->onClick.Invoke();
    EXPECT_TRUE(panels->CompareActivePanel(game::PanelType::Game));
}

// The purchase is in the store: a new scene's hangar offers the free spawn at once. With the spawn point
// taken, the spawn fails, says so and stays on offer; a respawn with no airplane and no room costs nothing.
TEST_F(HangarTest, AFullAirfieldKeepsTheFreeSpawnAndChargesNoRespawn) {
    Save()->buyedAirplanes.insert("jet");
    Save()->score = 500;
    Save()->Save(true);
    GameObject* truck = Make("Truck");
    truck->SetLayer(game::Layers::Impact);
    // One unit off the spawn point at (0, 0, 40) on each axis. An airplane there covers x from -2
    // to 2 and z from 38 to 42, so the truck stands within its outline.
    truck->transform()->SetPosition({1, 1, 41});
    truck->AddComponent<BoxCollider>();
    Open();
    // The row takes its first state from the save: a stored purchase with no airplane about means
    // the free spawn.
    EXPECT_EQ(item->State(), State::Spawn);
    EXPECT_FALSE(panel->textStatus->gameObject()->activeSelf());

    item->buttonSpawn->onClick.Invoke();
    EXPECT_TRUE(Planes().empty());
    EXPECT_EQ(item->State(), State::Spawn) << "the free spawn is kept";
    EXPECT_TRUE(panel->textStatus->gameObject()->activeSelf());
    EXPECT_FALSE(panel->textStatus->text().empty());

    // The state is forced, since a row normally reaches it through a successful spawn. This gives
    // a respawn with neither an airplane to move nor room for a new one.
    item->SetState(State::Respawn);
    item->buttonRespawn->onClick.Invoke();
    // The fee may be taken only once the airplane is in place, so a failed respawn leaves the 500
    // untouched.
    EXPECT_EQ(Save()->score, 500);
    EXPECT_TRUE(Planes().empty());

    // The truck is removed at once and a frame passes, so the point is free when the respawn is
    // tried again.
    Object::DestroyImmediate(truck);
    Step();
    item->buttonRespawn->onClick.Invoke();
    EXPECT_EQ(Save()->score, 400) << "a respawn with no airplane makes one";
    EXPECT_EQ(Planes().size(), 1u);
}

TEST_F(HangarTest, TheMarkerStandsOverTheCounterWhileThePlayerIsNear) {
    Open();
    ASSERT_NE(zone->Effect(), nullptr);
    // The player still stands at the origin, 5 units from the counter, and the marker takes the
    // counter's position.
    EXPECT_EQ(zone->Effect()->transform()->position(), Vector3(0, 0, 5));
    EXPECT_TRUE(zone->Effect()->gameObject()->activeSelf());
    // The counter is at z = 5, so 106 is 101 units away and 104 is 99. The two positions enclose
    // the range at which the marker goes and comes back.
    player->transform()->SetPosition({0, 0, 106});
    Step();
    // Out of range the counter gives up the marker altogether instead of holding a hidden one, so
    // coming near has to obtain it anew.
    EXPECT_EQ(zone->Effect(), nullptr);
    player->transform()->SetPosition({0, 0, 104});
    Step();
    EXPECT_NE(zone->Effect(), nullptr);
}

}  // namespace uitest
