/*
 * Checks that the camera manager hands the one scene camera from behaviour to behaviour, so that
 * two of them never fight over its transform. The tests call the manager's Set methods and then
 * look at which behaviours are enabled, at the orbit camera's mode and anchor target, or at the
 * camera's pose. The player, vehicle and wreck views share the orbit camera, so switching among
 * them shows in its state and not in which behaviour is on. Most tests run on the fixture's scene
 * after Start; the last builds its own incomplete camera object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/vehicles/damage/WreckHelper.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/game/player/CameraTestSupport.h"

using namespace engine;
using cameratest::ExpectNear;

namespace {

class CameraManagerTest : public cameratest::CameraSceneTest {
protected:
    // The names of the enabled camera behaviours.
    std::string Enabled() const {
        // The names come out in the order of this table, parted by spaces, and the string is empty
        // when nothing is enabled. Comparing it with a single name therefore also proves that the
        // other six are off.
        std::string s;
        const std::pair<const char*, Behaviour*> all[] = {{"gun", gunShop},
                                                          {"clothes", clothesShop},
                                                          {"helicopter", helicopter},
                                                          {"skateboard", skateboard},
                                                          {"airplane", airplane},
                                                          {"pivra", pivra},
                                                          {"dog", dogShop}};
        for (const auto& [name, b] : all)
            if (b->enabled())
                s += std::string(s.empty() ? "" : " ") + name;
        return s;
    }
};

TEST_F(CameraManagerTest, EverySwitchLeavesExactlyOneCameraBehaviourEnabled) {
    Start();
    GameObject* car = Make("Car");
    auto* hub = car->AddComponent<game::VehicleComponents>();
    GameObject* board = Make("Skateboard");
    Transform* heli = Make("Helicopter")->transform();
    Transform* plane = Make("Airplane")->transform();
    EXPECT_EQ(manager->cameras.size(), 7u);
    EXPECT_EQ(Enabled(), "pivra");

    // The order of the rows matters, since each call starts from the state the row before it left.
    // The two wreck rows pass no wreck and expect whatever was on to stay on, first the orbit
    // camera and then the gun shop. The menu, a behaviour the manager doesn't list, and null all
    // leave every listed camera off.
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* enabled;
    } cases[] = {
        {"helicopter", [&] { manager->SetHelicopterCamera(heli); }, "helicopter"},
        {"player", [&] { manager->SetPlayerCamera(); }, "pivra"},
        {"airplane", [&] { manager->SetAircraftCamera(plane); }, "airplane"},
        {"vehicle", [&] { manager->SetVehicleCamera(hub); }, "pivra"},
        {"skateboard", [&] { manager->SetSkateboardCamera(board); }, "skateboard"},
        {"gun shop", [&] { manager->SetGunShopCamera(); }, "gun"},
        {"clothes shop", [&] { manager->SetClothesShopCamera(); }, "clothes"},
        {"dog shop", [&] { manager->SetDogShopCamera(); }, "dog"},
        {"dog shop by behaviour", [&] { manager->EnableCamera(manager->dogShopCamera.get()); }, "dog"},
        {"pivra", [&] { manager->SetPivraCamera(); }, "pivra"},
        {"wreck keeps the enabled one", [&] { manager->SetWreckCamera(nullptr); }, "pivra"},
        {"gun shop again", [&] { manager->SetGunShopCamera(); }, "gun"},
        {"wreck in the shop", [&] { manager->SetWreckCamera(nullptr); }, "gun"},
        {"menu", [&] { manager->SetMenuCamera(); }, ""},
        {"unmanaged behaviour", [&] { manager->EnableCamera(camera); }, ""},
        {"nothing", [&] { manager->EnableCamera(nullptr); }, ""},
        {"back to the player", [&] { manager->SetPlayerCamera(); }, "pivra"},
    };
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(Enabled(), c.enabled) << c.name;
        // A second look after a frame catches a behaviour that switches itself or another one back
        // on during its update.
        Step(0.02f);
        EXPECT_EQ(Enabled(), c.enabled) << c.name << " (next frame)";
    }
    // The targets were handed over early in the table and must outlast all the later switches.
    EXPECT_EQ(helicopter->targetPosition.get(), heli);
    EXPECT_EQ(airplane->Target.get(), plane);
    EXPECT_EQ(skateboard->Skateboard(), board);
}

TEST_F(CameraManagerTest, VehicleWreckAndPlayerCamerasDriveTheOrbitCamera) {
    Start();
    GameObject* car = Make("Car");
    auto* hub = car->AddComponent<game::VehicleComponents>();
    manager->SetVehicleCamera(hub);
    EXPECT_EQ(pivra->Mode(), game::PivraCameraMode::Vehicle);
    EXPECT_EQ(pivra->Vehicle(), hub);
    EXPECT_FALSE(manager->RunningWreckCamera());

    auto* wreck = Make("Wreck")->AddComponent<game::WreckHelper>();
    // With a real wreck the orbit camera's anchor moves from the vehicle to the wreck's transform.
    manager->SetWreckCamera(wreck);
    EXPECT_TRUE(manager->RunningWreckCamera());
    EXPECT_EQ(pivra->Anchor()->Target(), wreck->transform());

    // Going back to the player has to clear both the vehicle and the wreck state, or the orbit
    // camera would keep serving a vehicle that was left.
    manager->SetPlayerCamera();
    EXPECT_EQ(pivra->Mode(), game::PivraCameraMode::Player);
    EXPECT_EQ(pivra->Vehicle(), nullptr);
    EXPECT_FALSE(manager->RunningWreckCamera());
}

TEST_F(CameraManagerTest, MenuCameraPutsTheCameraBackWhereItStarted) {
    Start();
    const Vector3 start{0, 3, -10};
    ExpectNear(manager->initialPosition, start);
    Step(0.02f, 10);  // the orbit camera has moved it
    EXPECT_GT(Vector3::Distance(CameraPosition(), start), 0.5f);
    // Turned by hand so that the identity check below can't pass merely because the camera never
    // rotated.
    cameraObject->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    manager->SetMenuCamera();
    ExpectNear(CameraPosition(), start);
    EXPECT_EQ(cameraObject->transform()->rotation(), Quaternion::identity);
    // With the orbit camera off nothing moves the camera, so the pose holds over further frames.
    Step(0.02f, 5);
    ExpectNear(CameraPosition(), start);
}

TEST_F(CameraManagerTest, MissingCameraBehavioursAreLoggedAndSkipped) {
    GameObject* bare = Make("Bare camera");
    // The object stays inactive until both components are on it, so the manager wakes with the gun
    // shop camera already there to be found.
    bare->SetActive(false);
    auto* gun = bare->AddComponent<game::GunShopCamera>();
    auto* bareManager = bare->AddComponent<game::CameraManager>();
    bare->SetActive(true);
    for (const char* type : {"game::ClothesShopCamera", "game::HelicopterCamera", "game::SkateboardCamera",
                             "game::AirplaneCamera", "game::PivraCamera"})
        EXPECT_TRUE(log.Contains(LogType::Error, std::string("Component '") + type +
                                                     "' not found on game object with name 'Bare camera'."))
            << type;
    // The dog shop camera is missing as well, but its absence is not reported.
    EXPECT_FALSE(log.Contains(LogType::Error, "game::DogShopCamera"));
    // Switching to a missing camera is no error and still turns off the one that was on.
    bareManager->SetHelicopterCamera(nullptr);
    EXPECT_FALSE(gun->enabled());
    bareManager->SetGunShopCamera();
    EXPECT_TRUE(gun->enabled());
    bareManager->SetPlayerCamera();
    EXPECT_FALSE(gun->enabled());
    EXPECT_FALSE(bareManager->RunningWreckCamera());
}

}  // namespace
