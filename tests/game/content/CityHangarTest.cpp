// The airplane hangar at the city's south-west corner, played through the HUD: beside its counter the
// interact button opens the hangar; the airplane is bought and spawned on the taxiway, where the player
// boards it and gets the airplane's panel; after a restart over the same preference file it is still his,
// offered for the free spawn. The docked airplane on the runway belongs to the spawner.
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "game/ai/spawners/AirplaneSpawner.h"
#include "game/ai/spawners/SpawnPoint.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"
#include "game/ui/hangar/AirplaneItemControl.h"
#include "game/ui/hangar/AirplaneSelectionPanel.h"
#include "game/ui/hangar/AirplaneShopInfo.h"
#include "game/ui/hangar/AirplaneShoppingZone.h"
#include "game/ui/hud/AirplanePanel.h"
#include "game/ui/map/MiniMap.h"
#include "game/vehicles/aircraft/AirplaneController.h"
#include "game/vehicles/drivers/AirplaneDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/game/content/CitySavedGameScene.h"

using namespace engine;
using namespace game;
using State = AirplaneItemControl::EState;

namespace {

class CityHangarTest : public contenttest::CitySavedGameScene {
protected:
    CityHangarTest() : CitySavedGameScene("city-hangar-test", R"({"buttons": {"VehicleButton": ["f"]}})") {}

    void Press(KeyCode key) {
        InputSystem::Of(runtime).Queue(InputEvent::KeyDown(key));
        Step(0.02f);
        InputSystem::Of(runtime).Queue(InputEvent::KeyUp(key));
        Step(0.02f);
    }
    AirplaneShoppingZone* Zone() {
        auto* zone = FindObjectOfType<AirplaneShoppingZone>();
        EXPECT_NE(zone, nullptr) << "the hangar's counter";
        return zone;
    }
    // In front of the counter, the interact button opens the hangar; its only row.
    AirplaneItemControl* OpenHangar() {
        AirplaneShoppingZone* zone = Zone();
        if (!zone)
            return nullptr;
        player->transform()->SetPosition(zone->transform()->position() + Vector3(0, 0, 2));
        Step(0.02f, 25);
        EXPECT_TRUE(shared->interactButton->activeSelf()) << "the HUD offers the counter";
        Tap(shared->interactButton.get());
        EXPECT_TRUE(panels->CompareActivePanel(PanelType::AirplaneSelection));
        auto* hangar = FindObjectOfType<AirplaneSelectionPanel>();
        if (!hangar || hangar->Items().size() != 1)
            return nullptr;
        return hangar->Items()[0].get();
    }
    PlayerSaveEntity* Save() { return ServiceLocator::Get<SaveEntities>()->PlayerSave(); }
};

TEST_F(CityHangarTest, AnAirplaneBoughtAtTheHangarStandsOnTheTaxiwayFliesAndIsKeptAfterARestart) {
    auto* spawner = ServiceLocator::Get<AirplaneSpawner>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_EQ(spawner->AirplanesInDock().size(), 1u) << "the runway's airplane";
    EXPECT_EQ(spawner->AirplanesInDock()[0]->transform()->parent(), nullptr);
    ASSERT_EQ(spawner->Prefabs().size(), 1u);
    auto* icon = FindObjectOfType<MiniMap>(true)->hangarIcon.get();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    AirplaneShoppingZone* zone = Zone();
    ASSERT_NE(zone, nullptr);
    Vector3 offset = icon->position() - zone->transform()->position();
    offset.y = 0;
    EXPECT_LT(offset.magnitude(), 0.1f) << "the map's hangar icon at the counter";

    Save()->score = 5000;
    AirplaneItemControl* row = OpenHangar();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->State(), State::Buy);
    Tap(row->buttonBuy->gameObject());
    EXPECT_EQ(Save()->score, 5000 - row->ShopInfo()->price);
    Tap(row->buttonSpawn->gameObject());
    EXPECT_EQ(row->State(), State::Respawn);
    ASSERT_EQ(spawner->Spawned().size(), 1u);
    AirplaneController* plane = spawner->Spawned()[0].get();
    const Vector3 point = FindObjectOfType<AirplaneSpawner>()
                              ->GetComponentsInChildren<SpawnPoint>()[0]
                              ->transform()
                              ->position();
    Tap(GameObject::Find("gui/AirplaneSelectionPanel/Window/Back"));
    EXPECT_TRUE(panels->CompareActivePanel(PanelType::Game));

    // It stands on the first spawn point, and it flies: boarded at its handle it shows the airplane's panel.
    Step(0.02f, 50);
    EXPECT_LT(Vector3::Distance(plane->transform()->position(), point), 0.5f);
    auto* vehicle = plane->GetComponent<VehicleComponents>();
    const Vector3 handle = vehicle->handleTrigger->transform()->position();
    player->transform()->SetPosition({handle.x, handle.y + 0.1f, handle.z});
    Step(0.02f, 10);
    Press(KeyCode::F);
    Step(0.02f, 10);
    EXPECT_TRUE(player->GetComponent<AirplaneDriver>()->Running());
    EXPECT_TRUE(panels->CompareActivePanel(PanelType::Airplane));
    EXPECT_EQ(FindObjectOfType<AirplanePanel>()->Controller(), plane);
    const int left = Save()->score;
    Quit();

    Boot();
    EXPECT_EQ(Save()->score, left);
    EXPECT_TRUE(Save()->buyedAirplanes.contains("Airplane"));
    row = OpenHangar();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->State(), State::Spawn) << "bought: the free spawn at once";
    EXPECT_EQ(log.Count(LogType::Error), 0) << (log.Entries().empty() ? "" : log.Entries().front().message);
}

}  // namespace
