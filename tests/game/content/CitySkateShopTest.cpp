// The skate shop on the generated city: each board bought pays its price and stands on the next spot beside
// the shop that is free, ready to ride; without the money nothing is placed.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/ui/shops/GunSliderControl.h"
#include "game/ui/shops/SkateShopItem.h"
#include "game/ui/shops/SkateShoppingZone.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/game/content/CityGameScene.h"

using namespace engine;

namespace contenttest {
namespace {

class CitySkateShopTest : public CityGameScene {
protected:
    // The skateboards standing within half a metre of the point.
    static int BoardsAt(const Vector3& point) {
        int count = 0;
        for (game::VehicleComponents* vehicle : FindObjectsOfType<game::VehicleComponents>())
            if (vehicle->type == game::VehicleType::Skateboard &&
                Vector3::Distance(vehicle->transform()->position(), point) < 0.5f)
                ++count;
        return count;
    }
};

TEST_F(CitySkateShopTest, EachBoardBoughtStandsOnTheNextFreeSpotBesideTheShop) {
    auto* zone = FindObjectOfType<game::SkateShoppingZone>();
    ASSERT_NE(zone, nullptr);
    ASSERT_GE(zone->spawnpoints().size(), 2u);
    ASSERT_TRUE(zone->sliderControl);
    auto* board = zone->sliderControl->GetComponentInChildren<game::SkateShopItem>();
    ASSERT_NE(board, nullptr);
    game::PlayerSaveEntity* save = FindObjectOfType<game::SaveEntities>()->PlayerSave();
    const Vector3 first = zone->spawnpoints()[0]->position();
    const Vector3 second = zone->spawnpoints()[1]->position();

    save->score = board->price - 1;
    board->Buy();
    Step(0.02f, 5);
    EXPECT_EQ(save->score, board->price - 1);
    EXPECT_EQ(BoardsAt(first), 0);

    save->score = 2 * board->price;
    board->Buy();
    Step(0.02f, 5);
    board->Buy();
    Step(0.02f, 5);
    EXPECT_EQ(save->score, 0);
    EXPECT_EQ(BoardsAt(first), 1);
    EXPECT_EQ(BoardsAt(second), 1);
    EXPECT_EQ(log.Count(LogType::Error), 0) << (log.Entries().empty() ? "" : log.Entries().front().message);
}

}  // namespace
}  // namespace contenttest
