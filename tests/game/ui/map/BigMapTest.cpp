#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/panels/BasicPanel.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/panels/SharedGui.h"
#include "game/ui/map/ExitMapButton.h"
#include "game/ui/map/MapPanel.h"
#include "game/ui/map/MiniMap.h"
#include "game/ui/map/MoveMap.h"
#include "game/ui/map/ShowMapButton.h"
#include "game/ui/map/ZoomMapButton.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using game::PanelType;

namespace uitest {

// An on-foot panel and the big map panel (its camera at height 300, size -500, with the drag component and
// the two zoom buttons), the mini map whose player icon stands at (40, 5, -60), and the map buttons.
class BigMapTest : public coretest::GameTest {
protected:
    BigMapTest() {
        runtime.BeginConstruction();
        Make("SharedGui")->AddComponent<game::SharedGui>();
        GameObject* iconTemplate = Make("PlayerIconTemplate");
        GameObject* mapObject = Make("MiniMap");
        miniMap = mapObject->AddComponent<game::MiniMap>();
        miniMap->playerIconPrefab = iconTemplate;

        GameObject* root = Make("Panels");
        auto* game = Make("GamePanel", root)->AddComponent<game::BasicPanel>();
        game->panelType = PanelType::Game;
        GameObject* mapPanelObject = Make("MapPanel", root);
        mapPanelObject->SetActive(false);
        mapPanel = mapPanelObject->AddComponent<game::MapPanel>();
        GameObject* cameraObject = Make("BigMapCamera", mapPanelObject);
        cameraObject->transform()->SetPosition({0, 300, 0});
        view = cameraObject->AddComponent<Camera>();
        view->SetOrthographic(true);
        view->SetOrthographicSize(-500);
        mapPanel->bigMapView = view;
        moveMap = Make("BigMap", mapPanelObject)->AddComponent<game::MoveMap>();
        moveMap->bigMapView = view;
        moveMap->SetEnabled(false);
        mapPanel->moveMap = moveMap;
        zoomIn = Make("ZoomIn", mapPanelObject)->AddComponent<game::ZoomMapButton>();
        zoomIn->positive = true;
        zoomOut = Make("ZoomOut", mapPanelObject)->AddComponent<game::ZoomMapButton>();
        exit = Make("Exit", mapPanelObject)->AddComponent<game::ExitMapButton>();

        manager = Make("PanelsManager")->AddComponent<game::PanelsManager>();
        manager->roots.push_back(root);
        show = Make("ShowMap")->AddComponent<game::ShowMapButton>();
        runtime.EndConstruction();
        Step();
        miniMap->PlayerIconTransform()->SetPosition({40, 5, -60});
    }

    void Open() { show->OnPointerDown(pointer); }

    PointerEventData pointer;
    game::MiniMap* miniMap;
    game::MapPanel* mapPanel;
    Camera* view;
    game::MoveMap* moveMap;
    game::ZoomMapButton *zoomIn, *zoomOut;
    game::ExitMapButton* exit;
    game::ShowMapButton* show;
    game::PanelsManager* manager;
};

TEST_F(BigMapTest, OpeningPausesAndCentresOnThePlayerClosingGoesBack) {
    Open();
    EXPECT_TRUE(manager->CompareActivePanel(PanelType::Map));
    EXPECT_EQ(Time::timeScale(), 0.0001f);
    EXPECT_TRUE(moveMap->enabled());
    EXPECT_EQ(view->transform()->position(), Vector3(40, 300, -60));

    exit->OnPointerDown(pointer);
    EXPECT_TRUE(manager->CompareActivePanel(PanelType::Game));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(moveMap->enabled());

    // Reopened after the player moved: centred again.
    miniMap->PlayerIconTransform()->SetPosition({-10, 5, 20});
    Open();
    EXPECT_EQ(view->transform()->position(), Vector3(-10, 300, 20));
    // A second press (the key and the button in one frame) keeps the way back to the on-foot panel.
    Open();
    exit->OnPointerDown(pointer);
    EXPECT_TRUE(manager->CompareActivePanel(PanelType::Game));
}

TEST_F(BigMapTest, ZoomButtonsStopAtTheirLimits) {
    Open();
    // Zooming in from -100: it stops at -80 or just past, and dragging waits until release.
    view->SetOrthographicSize(-100);
    zoomIn->OnPointerDown(pointer);
    EXPECT_TRUE(moveMap->zoomOn);
    Step(0.25f);  // 0.25 s paused is 6.25 size units
    EXPECT_NEAR(view->orthographicSize(), -93.75f, 0.01f);
    Step(0.25f, 10);
    EXPECT_GE(view->orthographicSize(), -80.0f);
    EXPECT_LT(view->orthographicSize(), -73.0f);
    EXPECT_FALSE(zoomIn->ButtonOn);
    EXPECT_TRUE(moveMap->zoomOn);
    zoomIn->OnPointerUp(pointer);
    EXPECT_FALSE(moveMap->zoomOn);

    // Zooming out to -1000 ends the hold and lets the map be dragged again.
    view->SetOrthographicSize(-990);
    zoomOut->OnPointerDown(pointer);
    Step(0.25f, 3);
    EXPECT_LE(view->orthographicSize(), -1000.0f);
    EXPECT_FALSE(zoomOut->ButtonOn);
    EXPECT_FALSE(moveMap->zoomOn);

    // The panel's own zoom has no limits.
    mapPanel->ZoomMap(-500);
    EXPECT_LT(view->orthographicSize(), -1400.0f);
}

}  // namespace uitest
