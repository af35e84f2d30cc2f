// The sedan template from content: it loads, settles on its wheels, drives and stops through the
// driving call on flat ground, takes the player's pedal once its mode is Player, brakes to rest once nobody
// drives it, breaks a lamp it hits, and its drawn wheels turn and steer with the wheel colliders.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/input/InputSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/touch/TouchInput.h"
#include "game/GameTypes.h"
#include "game/core/services/Layers.h"
#include "game/core/services/Tags.h"
#include "game/core/settings/SettingsManager.h"
#include "game/traffic/car/BrakeLight.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/game/traffic/CarScene.h"

using namespace engine;
using namespace game;

namespace cartest {
namespace {

class SedanTemplateTest : public CarScene {
protected:
    SedanTemplateTest() { game::RegisterTypes(); }

    void Spawn() {
        GameObject* original = Resources::Load<GameObject>("Vehicles/Sedan");
        ASSERT_NE(original, nullptr);
        car = Instantiate(original, {0, 0.1f, 0}, Quaternion::identity);
        body = car->GetComponent<Rigidbody>();
        controller = car->GetComponent<CarController>();
        modes = car->GetComponent<VehicleModesHandler>();
        ASSERT_NE(body, nullptr);
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(modes, nullptr);
        hub = car->GetComponent<VehicleComponents>();
        ASSERT_NE(hub, nullptr);
    }
    // Somebody at the wheel, so that the stopper of driverless cars leaves the car alone.
    void SeatDriver() { hub->driver = Make("Driver")->transform(); }

    VehicleComponents* hub = nullptr;
};

TEST_F(SedanTemplateTest, TheSedanSettlesDrivesAndStopsOnFlatGround) {
    MakeGround();
    Spawn();
    ASSERT_EQ(controller->WheelColliders().size(), 4u);
    for (const auto& wheel : controller->WheelColliders()) {
        ASSERT_TRUE(wheel);
        EXPECT_EQ(wheel->transform()->root(), car->transform());  // the copy's own wheels
    }
    EXPECT_EQ(modes->mode, VehicleMode::Empty);
    EXPECT_FALSE(car->GetComponent<PlayerCarControl>()->enabled());
    Seconds(1);
    for (const auto& wheel : controller->WheelColliders())
        EXPECT_TRUE(wheel->isGrounded());
    EXPECT_LT(body->velocity().magnitude(), 0.05f);

    SeatDriver();
    for (int i = 0; i < 200; ++i) {
        controller->Move(0, 1, 0, 0);
        Step(kStep);
    }
    EXPECT_GT(ForwardSpeed(), 8.0f);
    EXPECT_GT(car->transform()->position().z, 10.0f);
    EXPECT_LT(std::fabs(car->transform()->position().x), 0.2f);
    EXPECT_GT(controller->GearNum(), 0);

    for (int i = 0; i < 250 && body->velocity().magnitude() > 0.01f; ++i) {
        controller->Move(0, 0, -1, 0);
        Step(kStep);
    }
    EXPECT_LT(body->velocity().magnitude(), 0.05f);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(SedanTemplateTest, InPlayerModeTheForwardButtonDrivesTheSedanAndEmptiedItBrakesToRest) {
    if (GameSettings* settings = SettingsManager::GameSettings())
        settings->ControlMode = game::ControlMode::Touch;
    TouchInput::SetKeyBindings(
        *TouchKeyBindings::Parse(R"({"buttons": {"VehicleForwardButton": ["w"]}})", "sedan test bindings"));
    MakeGround();
    Spawn();
    Seconds(0.5f);
    SeatDriver();
    modes->SetMode(VehicleMode::Player);
    InputSystem::Of(runtime).Queue(InputEvent::KeyDown(KeyCode::W));
    Seconds(2);
    EXPECT_GT(ForwardSpeed(), 3.0f);
    EXPECT_EQ(controller->AccelInput(), 1.0f);

    // The driver leaves with the pedal still down: the empty car brakes to rest and stays there.
    hub->driver = nullptr;
    modes->SetMode(VehicleMode::Empty);
    Seconds(4);
    EXPECT_LT(body->velocity().magnitude(), 0.05f);
    const float z = car->transform()->position().z;
    Seconds(2);
    EXPECT_NEAR(car->transform()->position().z, z, 0.01f);
}

TEST_F(SedanTemplateTest, TheDrawnWheelsRollOnTheGroundAndTheFrontOnesSteer) {
    // The wheels are drawn turning near the camera.
    GameObject* camera = Make("Main Camera");
    camera->SetTag(Tags::MainCamera);
    camera->transform()->SetPosition({0, 2, -8});
    MakeGround();
    Spawn();
    Seconds(1);
    SeatDriver();
    ASSERT_EQ(controller->m_WheelMeshes.size(), 4u);
    const char* names[] = {"FrontLeft", "FrontRight", "RearLeft", "RearRight"};
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_EQ(controller->m_WheelMeshes[i].get(),
                  car->transform()->Find(std::string("Look/Wheels/") + names[i])->gameObject())
            << names[i];
        // The tyre stands on the ground.
        EXPECT_NEAR(controller->m_WheelMeshes[i]->transform()->position().y, 0.35f, 0.03f) << names[i];
    }
    for (int i = 0; i < 50; ++i) {
        controller->Move(1, 1, 0, 0);
        Step(kStep);
    }
    // The heading of a wheel's axle in the car: rolling turns the wheel about it, steering turns it.
    auto heading = [&](size_t wheel) {
        const Vector3 axle = car->transform()->InverseTransformDirection(
            controller->m_WheelMeshes[wheel]->transform()->right());
        return std::atan2(-axle.z, axle.x) * Mathf::Rad2Deg;
    };
    // Full right: the front wheels turn by the steering angle, the rear ones stay straight.
    EXPECT_NEAR(heading(0), controller->m_MaximumSteerAngle, 3.0f);
    EXPECT_NEAR(heading(1), controller->m_MaximumSteerAngle, 3.0f);
    EXPECT_NEAR(heading(2), 0.0f, 1.0f);
    // Rolling: a rear wheel turns about its axle from one step to the next.
    const Quaternion before = controller->m_WheelMeshes[2]->transform()->rotation();
    controller->Move(1, 1, 0, 0);
    Step(kStep);
    const float turned = Quaternion::Angle(before, controller->m_WheelMeshes[2]->transform()->rotation());
    EXPECT_GT(turned, 2.0f);
    EXPECT_LT(turned, 60.0f);
}

TEST_F(SedanTemplateTest, TheSedanIsAVehicleToWhatItHitsAndALampBreaks) {
    MakeGround();
    Spawn();
    EXPECT_TRUE(car->CompareTag(game::Tags::Vehicle));
    EXPECT_EQ(car->layer(), game::Layers::Impact);
    GameObject* lamp =
        Instantiate(Resources::Load<GameObject>("Props/Lamp"), {0, 0, 12}, Quaternion::identity);
    ASSERT_NE(lamp, nullptr);
    Ref<GameObject> standing = lamp;
    Seconds(0.5f);
    SeatDriver();
    body->SetVelocity(car->transform()->forward() * 12.0f);  // three times the lamp's breaking speed
    Seconds(1.5f);
    EXPECT_FALSE(standing);
    // Its pieces lie loose half a minute, then go.
    const auto pieces = [] {
        int count = 0;
        for (const Rigidbody* b : FindObjectsOfType<Rigidbody>())
            count += b->gameObject()->name().starts_with("BrokenLamp");
        return count;
    };
    EXPECT_EQ(pieces(), 1);
    Seconds(30.0f);
    EXPECT_EQ(pieces(), 0);
}

}  // namespace
}  // namespace cartest

namespace cartest {
namespace {

using CarKindsTemplateTest = SedanTemplateTest;

// Every car kind carries two brake lights at its back, lit by its own foot brake only.
TEST_F(CarKindsTemplateTest, EveryCarKindsBrakeLightsShowWhileItsFootBrakeIsPressed) {
    MakeGround();
    for (const char* kind :
         {"Sedan", "SedanDeformable", "Taxi", "Police", "Ambulance", "FireTruck", "GarbageTruck", "Bus"}) {
        SCOPED_TRACE(kind);
        GameObject* vehicle = Instantiate(Resources::Load<GameObject>(std::string("Vehicles/") + kind),
                                          {0, 0.1f, 0}, Quaternion::identity);
        auto* own = vehicle->GetComponent<CarController>();
        // Somebody at the wheel, so that the stopper of driverless cars leaves the brake alone.
        vehicle->GetComponent<VehicleComponents>()->driver = Make("Driver")->transform();
        const std::vector<BrakeLight*> lights = vehicle->GetComponentsInChildren<BrakeLight>();
        ASSERT_EQ(lights.size(), 2u);
        Seconds(0.5f);
        for (bool pressed : {false, true, false}) {
            own->Move(0, 0, pressed ? -1.0f : 0.0f, 0);
            Step(kStep);
            for (BrakeLight* light : lights) {
                EXPECT_EQ(light->car.get(), own);
                EXPECT_LT(vehicle->transform()->InverseTransformPoint(light->transform()->position()).z,
                          -2.0f)
                    << "at the back";
                EXPECT_EQ(light->GetComponent<MeshRenderer>()->enabled(), pressed);
            }
        }
        Object::DestroyImmediate(vehicle);
    }
}

}  // namespace
}  // namespace cartest
