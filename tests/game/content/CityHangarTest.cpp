// The airplane hangar at the city's south-west corner, played through the HUD: beside its counter the
// interact button opens the hangar; the airplane is bought and spawned on the taxiway, where the player
// boards it and gets the airplane's panel; after a restart over the same preference file it is still his,
// offered for the free spawn. The docked airplane on the runway belongs to the spawner.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "engine/core/Find.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/touch/TouchInput.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/ai/spawners/AirplaneSpawner.h"
#include "game/ai/spawners/SpawnPoint.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/panels/SharedGui.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/core/settings/SettingsManager.h"
#include "game/ui/hangar/AirplaneItemControl.h"
#include "game/ui/hangar/AirplaneSelectionPanel.h"
#include "game/ui/hangar/AirplaneShopInfo.h"
#include "game/ui/hangar/AirplaneShoppingZone.h"
#include "game/ui/hud/AirplanePanel.h"
#include "game/ui/map/MiniMap.h"
#include "game/vehicles/aircraft/AirplaneController.h"
#include "game/vehicles/drivers/AirplaneDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace game;
using State = AirplaneItemControl::EState;

namespace {

class CityHangarTest : public test_support::EngineTest {
protected:
    static void SetUpTestSuite() { game::RegisterTypes(); }
    CityHangarTest() {
        folder = std::filesystem::temp_directory_path() /
                 ("city-hangar-test." + std::to_string(getpid()) + "." +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        ServiceLocator::Reset();
        Boot();
    }
    ~CityHangarTest() override {
        ServiceLocator::Reset();
        PlayerPrefs::SetStore(nullptr);
        store.reset();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    // Opens the preference file and loads the game scene, as a start of the game.
    void Boot() {
        PlayerPrefs::SetStore(nullptr);
        store.reset();
        store = std::make_unique<PreferenceStore>(folder / "prefs.sqlite3");
        PlayerPrefs::SetStore(store.get());
        SceneManager::LoadScene("SmallCity (Simple)");
        Step(0.02f, 2);
        if (GameSettings* settings = SettingsManager::GameSettings())
            settings->ControlMode = ControlMode::Touch;
        TouchInput::SetKeyBindings(
            *TouchKeyBindings::Parse(R"({"buttons": {"VehicleButton": ["f"]}})", "city hangar bindings"));
        player = GameObject::FindWithTag(Tags::Player);
        ASSERT_NE(player, nullptr);
        Step(0.02f, 10);
        panels = ServiceLocator::Get<PanelsManager>();
        shared = ServiceLocator::Get<SharedGui>();
        zone = FindObjectOfType<AirplaneShoppingZone>();
        ASSERT_NE(zone, nullptr);
    }
    void Quit() { store->Commit(); }

    // A finger tapping the middle of a HUD element.
    void Tap(const GameObject* element) {
        ASSERT_NE(element, nullptr);
        auto* rect = element->GetComponent<RectTransform>();
        ASSERT_NE(rect, nullptr) << element->name();
        const Vector2 at = rect->worldRect().center();
        InputSystem::Of(runtime).Queue(InputEvent::FingerDown(3, at));
        Step(0.02f);
        InputSystem::Of(runtime).Queue(InputEvent::FingerUp(3, at));
        Step(0.02f, 2);
    }
    void Press(KeyCode key) {
        InputSystem::Of(runtime).Queue(InputEvent::KeyDown(key));
        Step(0.02f);
        InputSystem::Of(runtime).Queue(InputEvent::KeyUp(key));
        Step(0.02f);
    }
    // In front of the counter, the interact button opens the hangar; its only row.
    AirplaneItemControl* OpenHangar() {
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

    std::filesystem::path folder;
    std::unique_ptr<PreferenceStore> store;
    GameObject* player = nullptr;
    PanelsManager* panels = nullptr;
    SharedGui* shared = nullptr;
    AirplaneShoppingZone* zone = nullptr;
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
