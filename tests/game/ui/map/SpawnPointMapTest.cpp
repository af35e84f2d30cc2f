// The mini map's icons of the world tank and mech points: a point its spawner activates takes the first
// free slot of its kind and that slot's icon lies on it, shown while the player is within 600 m; a point
// deactivated frees its slot; the mech spawner, a tank spawner too, fills only the mech slots.
#include <gtest/gtest.h>

#include "game/ai/spawners/TankSpawnPoint.h"
#include "game/ai/spawners/TankSpawner.h"
#include "game/ui/map/MiniMap.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace uitest {

class SpawnPointMapTest : public coretest::GameTest {
protected:
    SpawnPointMapTest() {
        player = Make("Player");
        player->SetTag(game::Tags::Player);
        runtime.BeginConstruction();
        tanks = Make("WorldTanks")->AddComponent<game::TankSpawner>();
        mechs = Make("WorldMechs")->AddComponent<game::MechSpawner>();
        map = Make("MiniMap")->AddComponent<game::MiniMap>();
        map->tankIcons = {Icon("TankIcon1"), Icon("TankIcon2")};
        map->mechIcons = {Icon("MechIcon1"), Icon("MechIcon2")};
        runtime.EndConstruction();
        Step();
    }
    Transform* Icon(const std::string& name) {
        GameObject* o = Make(name);
        o->transform()->SetPosition({0, -30, 0});
        return o->transform();
    }
    game::TankSpawnPoint* Point(const Vector3& at) {
        GameObject* o = Make("Point");
        o->transform()->SetPosition(at);
        return o->AddComponent<game::TankSpawnPoint>();
    }
    static bool Shown(const Ref<Transform>& t) { return t->gameObject()->activeSelf(); }

    GameObject* player = nullptr;
    game::TankSpawner* tanks = nullptr;
    game::MechSpawner* mechs = nullptr;
    game::MiniMap* map = nullptr;
};

TEST_F(SpawnPointMapTest, ActivePointsTakeIconSlotsShownWithinSixHundredMetres) {
    game::TankSpawnPoint* near = Point({300, 5, 0});
    game::TankSpawnPoint* far = Point({700, 5, 0});
    game::TankSpawnPoint* third = Point({0, 5, -300});
    game::TankSpawnPoint* mech = Point({0, 5, 100});
    tanks->OnActivatePoint.Raise(near);
    tanks->OnActivatePoint.Raise(far);
    tanks->OnActivatePoint.Raise(third);
    tanks->OnActivatePoint.Raise(near);
    mechs->OnActivatePoint.Raise(mech);
    Step();
    EXPECT_EQ(map->tankIcons[0]->position(), Vector3(300, -30, 0));
    EXPECT_EQ(map->tankIcons[1]->position(), Vector3(700, -30, 0));
    EXPECT_TRUE(Shown(map->tankIcons[0]));
    EXPECT_FALSE(Shown(map->tankIcons[1])) << "700 m away";
    EXPECT_EQ(map->mechIcons[0]->position(), Vector3(0, -30, 100));
    EXPECT_TRUE(Shown(map->mechIcons[0]));
    EXPECT_FALSE(Shown(map->mechIcons[1])) << "the mech spawner fills only the mech slots";

    player->transform()->SetPosition({650, 0, 0});
    Step();
    EXPECT_TRUE(Shown(map->tankIcons[0]));
    EXPECT_TRUE(Shown(map->tankIcons[1]));
    EXPECT_FALSE(Shown(map->mechIcons[0])) << "650 m from the mech's point";

    // The third point waited for a free slot: a deactivated point gives up its own.
    tanks->OnDeactivatePoint.Raise(near);
    EXPECT_FALSE(Shown(map->tankIcons[0]));
    tanks->OnActivatePoint.Raise(third);
    player->transform()->SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(map->tankIcons[0]->position(), Vector3(0, -30, -300));
    EXPECT_TRUE(Shown(map->tankIcons[0]));
}

}  // namespace uitest
