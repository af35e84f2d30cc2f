// The skate shop: each purchase pays the board's price and places one more board at the first spawn point
// free of the player and of impacts; a board id without a template, or none, and a zone without spawn
// points charge nothing.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ai/spawners/VehicleSpawner.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/Layers.h"
#include "game/core/settings/PrefabsContainer.h"
#include "game/ui/shops/ShopSounds.h"
#include "game/ui/shops/SkateShopItem.h"
#include "game/ui/shops/SkateShoppingZone.h"
#include "game/ui/shops/SkateSliderControl.h"
#include "game/vehicles/hub/VehiclePrefabId.h"
#include "game/vehicles/hub/VehiclePrefabsScriptableObject.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace uitest {

class SkateShopTest : public coretest::GameTest {
protected:
    SkateShopTest() {
        PlayerPrefs::DeleteAll();
        saves = Make("Saves")->AddComponent<game::SaveEntities>();
        Make("Sounds")->AddComponent<game::ShopSounds>();
        Make("Spawner")->AddComponent<game::VehicleSpawner>();
        GameObject* holder = Make("Templates");
        holder->SetActive(false);
        auto* board = Make("Board", holder)->AddComponent<game::VehiclePrefabId>();
        board->tid = "board";
        catalogue.skateboardPrefabs.emplace_back(board);
        Make("Prefabs")->AddComponent<game::PrefabsContainer>()->vehiclePrefabs = &catalogue;
    }
    // The zone with its spawn points and the carousel with one board at the price.
    game::SkateShopItem* Shop(int points, const std::string& tid, int price) {
        GameObject* zoneObject = Make("SkateShop");
        zoneObject->SetActive(false);
        for (int i = 0; i < points; ++i)
            Make("Point", zoneObject)->transform()->SetPosition({5.0f * i, 0, 10});
        GameObject* carousel = Make("Carousel");
        auto* item = Make("Article", carousel)->AddComponent<game::SkateShopItem>();
        item->tid = tid;
        item->price = price;
        zone = zoneObject->AddComponent<game::SkateShoppingZone>();
        zone->sliderControl = carousel->AddComponent<game::SkateSliderControl>();
        zoneObject->SetActive(true);
        return item;
    }
    std::vector<Vector3> Boards() {
        std::vector<Vector3> out;
        for (auto* id : FindObjectsOfType<game::VehiclePrefabId>())
            out.push_back(id->transform()->position());
        return out;
    }

    game::SaveEntities* saves;
    game::VehiclePrefabsScriptableObject catalogue;
    game::SkateShoppingZone* zone = nullptr;
};

TEST_F(SkateShopTest, EachPurchasePlacesABoardAtTheFirstFreeSpawnPoint) {
    game::SkateShopItem* board = Shop(2, "board", 250);
    ASSERT_EQ(zone->spawnpoints().size(), 2u);
    saves->PlayerSave()->score = 500;
    board->Buy();
    Step();
    ASSERT_EQ(Boards().size(), 1u);
    EXPECT_EQ(Boards()[0], Vector3(0, 0, 10));
    // The player stands on the first point now: the next board goes to the second.
    GameObject* player = Make("Player");
    player->SetLayer(game::Layers::Player);
    player->transform()->SetPosition({0, 0, 10});
    player->AddComponent<BoxCollider>();
    Step();
    board->Buy();
    EXPECT_EQ(saves->PlayerSave()->score, 0) << "exactly the money of two boards";
    ASSERT_EQ(Boards().size(), 2u);
    EXPECT_EQ(Boards()[1], Vector3(5, 0, 10));
    EXPECT_FALSE(board->IsBuyed()) << "boards are never owned";
}

TEST_F(SkateShopTest, ABoardWithoutATemplateOrAnIdChargesNothing) {
    saves->PlayerSave()->score = 500;
    Shop(1, "unknown", 100)->Buy();
    EXPECT_EQ(log.Count(LogType::Error, "Unknown Skateboard prefab with ID unknown"), 1);
    Shop(1, "", 100)->Buy();
    EXPECT_EQ(log.Count(LogType::Error, "TID not assigned for SkateShopItem Article"), 1);
    EXPECT_EQ(saves->PlayerSave()->score, 500);
    EXPECT_TRUE(Boards().empty());
}

// Nothing to draw a spawn point from: no board, a warning, and no money taken for it.
TEST_F(SkateShopTest, AZoneWithoutSpawnPointsSellsNoBoard) {
    saves->PlayerSave()->score = 500;
    Shop(0, "board", 100)->Buy();
    EXPECT_TRUE(Boards().empty());
    EXPECT_EQ(log.Count(LogType::Warning, "Skate shop 'SkateShop': no spawn point, no board placed."), 1);
    EXPECT_EQ(saves->PlayerSave()->score, 500);
}

}  // namespace uitest
