// The mini map's quest parts: an icon on every quest giver and cash machine, and the objective arrow that
// follows the current quest's objective while it runs.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/gameplay/atm/ATMInteractiveObject.h"
#include "game/gameplay/atm/ATMManager.h"
#include "game/ui/map/MiniMap.h"
#include "tests/game/gameplay/QuestScene.h"

using namespace engine;

namespace uitest {

// Sets up a quest with two objectives, one giver and one terminal, wires a map to loose icon
// objects, and follows the icons from the start of the quest to its end. QuestScene supplies the
// quest manager and the helpers that add quests and givers. Build is called after the whole scene
// has been put together.
class QuestMapTest : public questtest::QuestScene {
protected:
    QuestMapTest() {
        SetRows({Row("errand")});
        game::Quest* quest = AddQuest("errand");
        AddObjective(quest, "First", {0, 0, 300});
        // Kept off the map, so finishing the first objective leaves the quest running with nothing
        // to point at.
        AddObjective(quest, "Second", {-300, 0, 0})->isVisbleOnMap = false;
        AddProvider("Giver")->transform()->SetPosition({40, 0, 10});
        GameObject* atms = Make("ATMs");
        GameObject* atm = Make("ATM", atms);
        atm->transform()->SetPosition({-20, 0, 5});
        atm->AddComponent<game::ATMInteractiveObject>();
        atms->AddComponent<game::ATMManager>();

        GameObject* mapObject = Make("MiniMap");
        map = mapObject->AddComponent<game::MiniMap>();
        map->miniMapCamera = Make("MapCamera", mapObject)->AddComponent<Camera>();
        map->miniMapCamera->SetOrthographic(true);
        map->miniMapCamera->SetOrthographicSize(100);
        map->objectiveCursor = Make("ObjectiveCursor", mapObject)->transform();
        map->objectiveIcon = Icon("ObjectiveIcon");
        map->questProviderIcons = {Icon("GiverIcon")};
        // Two icons for a single terminal: the spare one has to be hidden.
        map->atmIcons = {Icon("ATMIcon"), Icon("SpareATMIcon")};
        Build();
    }
    Transform* Icon(const std::string& name) {
        GameObject* o = Make(name);
        // Placing an icon must change x and z and keep this height: the giver at (40, 0, 10) gives
        // (40, -30, 10).
        o->transform()->SetPosition({0, -30, 0});
        return o->transform();
    }
    static bool Shown(const Ref<Transform>& t) { return t->gameObject()->activeSelf(); }

    game::MiniMap* map = nullptr;
};

TEST_F(QuestMapTest, GiversAndCashMachinesGetIconsAndTheArrowFollowsTheObjective) {
    EXPECT_EQ(map->questProviderIcons[0]->position(), Vector3(40, -30, 10));
    EXPECT_EQ(map->atmIcons[0]->position(), Vector3(-20, -30, 5));
    EXPECT_TRUE(Shown(map->atmIcons[0]));
    EXPECT_FALSE(Shown(map->atmIcons[1])) << "one icon per terminal";

    manager->StartQuest("errand");
    EXPECT_TRUE(Shown(map->objectiveIcon));
    EXPECT_EQ(map->objectiveIcon->position(), Vector3(0, -30, 300));
    // The objective lies 300 units out while the map camera's size is 100, so the arrow is
    // expected after one frame.
    Step();
    EXPECT_TRUE(Shown(map->objectiveCursor)) << "beyond the map's rim";

    // An objective kept off the map hides the arrow; so does the end of the quest.
    manager->CurrentQuest()->CurrentObjective()->Finish();
    EXPECT_FALSE(Shown(map->objectiveIcon));
    EXPECT_FALSE(Shown(map->objectiveCursor));
    // The icon is already hidden here, so this checks that ending the quest does not bring it
    // back.
    manager->AbandonCurrentQuest();
    EXPECT_FALSE(Shown(map->objectiveIcon));
}

}  // namespace uitest
