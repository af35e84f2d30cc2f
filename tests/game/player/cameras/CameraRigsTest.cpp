/*
 * Checks the motion of the cameras that don't orbit: the helicopter and airplane followers, the
 * three shop views and the menu's adjustment. Tests place targets and start poses in the scene,
 * call Start, switch through the manager and compare the camera's pose after a known time. What a
 * shop camera needs, such as its start pose, stand or panel, is set before Start. Expected values
 * follow from speed times step length, so changing a speed or a step means working them out again.
 */
#include <gtest/gtest.h>

#include "game/core/panels/BasicPanel.h"
#include "game/core/panels/PanelsManager.h"
#include "game/player/cameras/MenuCameraAdjust.h"
#include "game/ui/clothes/ClothesPanel.h"
#include "game/ui/clothes/DressStand.h"
#include "game/ui/shops/GunSliderControl.h"
#include "tests/game/player/CameraTestSupport.h"

using namespace engine;
using cameratest::ExpectNear;

namespace {

class CameraRigsTest : public cameratest::CameraSceneTest {
protected:
    // An empty object that serves as a target or a view; position in metres, angles in degrees.
    Transform* Pose(const std::string& name, const Vector3& position, const Vector3& euler) {
        Transform* t = Make(name)->transform();
        t->SetPosition(position);
        t->SetEulerAngles(euler);
        return t;
    }
};

TEST_F(CameraRigsTest, HelicopterAndAirplaneCamerasEaseTowardTheirTargetEachPhysicsStep) {
    Start();
    Transform* target = Pose("Helicopter", {10, 0, 0}, {0, 90, 0});
    manager->SetHelicopterCamera(target);
    cameraObject->transform()->SetPositionAndRotation(Vector3::zero, Quaternion::identity);
    runtime.Step(0.02f);  // one physics step of 0.02 s: a fifth of the way
    ExpectNear(CameraPosition(), {2, 0, 0});
    // The direction is blended like the position: a fifth of the way from +z to +x gives (0.2, 0,
    // 0.8), which is then normalized.
    ExpectNear(cameraObject->transform()->forward(), Vector3(0.2f, 0, 0.8f).normalized());
    Step(0.02f, 100);
    ExpectNear(CameraPosition(), {10, 0, 0});
    ExpectNear(cameraObject->transform()->forward(), Vector3::right);

    Transform* plane = Pose("Airplane", {0, 50, 0}, {0, 180, 0});
    // With a smoothing of 5 and a 0.02 s step the camera covers a tenth of the way, from (10, 0,
    // 0) to (9, 5, 0) for a plane at (0, 50, 0).
    airplane->smooth = 5.0f;
    manager->SetAircraftCamera(plane);
    runtime.Step(0.02f);
    ExpectNear(CameraPosition(), {9, 5, 0});
    EXPECT_FALSE(helicopter->enabled());
}

TEST_F(CameraRigsTest, GunShopCameraJumpsToItsStartAndGlidesTowardTheCarousel) {
    auto* carousel = Make("Carousel")->AddComponent<game::GunSliderControl>();
    carousel->transform()->SetPosition({0, 1, 20});
    carousel->cameraOffset = {0, 0, 2};
    gunShop->initPosition = Pose("Gun shop start", {0, 1, 10}, {0, 0, 0});
    Start();
    // The test never gives the carousel to the camera, so this shows that the camera found it in
    // the scene.
    EXPECT_EQ(gunShop->sliderControl.get(), carousel);
    manager->SetGunShopCamera();
    ExpectNear(CameraPosition(), {0, 1, 10});
    Step(0.2f);  // 5 m/s
    ExpectNear(CameraPosition(), {0, 1, 11});
    // The goal is the carousel's z of 20 less the offset of 2. The 7 m still to go take 1.4 s,
    // well within these 8 s.
    Step(0.2f, 40);
    ExpectNear(CameraPosition(), {0, 1, 18});

    // Turning toward the carousel's view at 20 degrees per second.
    carousel->cameraOffset = {2, 0, 0};
    // Two steps of 0.25 s at that rate make the 10 degrees of yaw.
    Step(0.25f, 2);
    EXPECT_NEAR(cameraObject->transform()->eulerAngles().y, 10.0f, 1e-2f);
}

TEST_F(CameraRigsTest, ClothesShopCameraShowsTheHeadOnlyForHeadClothesOfAPanelInTheScene) {
    auto* stand = Make("Stand")->AddComponent<game::DressStand>();
    stand->wholeBodyCameraPosition = Pose("Body view", {0, 1, -3}, {0, 0, 0});
    stand->headCameraPosition = Pose("Head view", {0, 1.8f, -1}, {10, 0, 0});
    GameObject* gui = Make("gui");
    // Held inactive until the panel is listed among the roots, so the panels manager wakes with
    // its list complete.
    gui->SetActive(false);
    auto* panels = gui->AddComponent<game::PanelsManager>();
    GameObject* panelObject = Make("Clothes panel", gui);
    auto* panel = panelObject->AddComponent<game::ClothesPanel>();
    panels->roots.push_back(panelObject);
    gui->SetActive(true);
    clothesShop->dressStand = stand;
    clothesShop->clothesPanel = panel;
    Start();

    panel->SetEditedClothesKind(game::ClothesKind::Hat);
    manager->SetClothesShopCamera();
    // Switching to the shop jumps straight to the view that fits the kind being edited; later
    // changes of kind glide.
    ExpectNear(CameraPosition(), {0, 1.8f, -1});
    panel->SetEditedClothesKind(game::ClothesKind::Shirt);
    Step(0.1f);  // 5 m/s toward the body view
    EXPECT_NEAR(Vector3::Distance(CameraPosition(), {0, 1.8f, -1}), 0.5f, 1e-3f);
    // The views are about 2.15 m apart, so five steps of 0.5 m would do and twenty leave room to
    // spare.
    Step(0.1f, 20);
    ExpectNear(CameraPosition(), {0, 1, -3});
    EXPECT_EQ(cameraObject->transform()->rotation(), Quaternion::identity);
    for (game::ClothesKind head :
         {game::ClothesKind::Glasses, game::ClothesKind::Mask, game::ClothesKind::Face}) {
        panel->SetEditedClothesKind(head);
        Step(0.1f, 20);
        ExpectNear(CameraPosition(), {0, 1.8f, -1});
        // Back to the body view, so that the next head kind has to move the camera again to pass.
        panel->SetEditedClothesKind(game::ClothesKind::Shirt);
        Step(0.1f, 20);
    }
}

TEST_F(CameraRigsTest, ClothesShopCameraWithoutAClothesPanelInTheSceneShowsTheWholeBody) {
    auto* stand = Make("Stand")->AddComponent<game::DressStand>();
    stand->wholeBodyCameraPosition = Pose("Body view", {0, 1, -3}, {0, 0, 0});
    stand->headCameraPosition = Pose("Head view", {0, 1.8f, -1}, {0, 0, 0});
    auto* loosePanel = Make("Loose panel")->AddComponent<game::ClothesPanel>();
    // A hat would call for the head view, but this panel is under no panels manager, so its choice
    // is ignored.
    loosePanel->SetEditedClothesKind(game::ClothesKind::Hat);
    clothesShop->dressStand = stand;
    clothesShop->clothesPanel = loosePanel;
    Start();
    manager->SetClothesShopCamera();
    ExpectNear(CameraPosition(), {0, 1, -3});
    Step(0.1f, 10);
    ExpectNear(CameraPosition(), {0, 1, -3});
}

TEST_F(CameraRigsTest, DogShopCameraJumpsToItsPose) {
    dogShop->initPosition = Pose("Dog view", {5, 2, 5}, {0, 90, 0});
    Start();
    manager->SetDogShopCamera();
    ExpectNear(CameraPosition(), {5, 2, 5});
    ExpectNear(cameraObject->transform()->forward(), Vector3::right);
    EXPECT_FALSE(rig->enabled());
}

TEST_F(CameraRigsTest, MenuAdjustSwitchesTheOrbitCameraOff) {
    Start();
    EXPECT_TRUE(rig->enabled());
    // Adding the component is enough: both are off before a frame has run.
    Make("Menu")->AddComponent<game::MenuCameraAdjust>();
    EXPECT_FALSE(pivra->enabled());
    EXPECT_FALSE(rig->enabled());
}

}  // namespace
