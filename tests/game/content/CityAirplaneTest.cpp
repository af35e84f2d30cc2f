// Playtest of the airplane on the generated city: the player boards the airplane parked on the airfield's
// runway (taking it is a crime: three stars), takes off on full throttle before the runway ends, clears
// the city wall, flies east out of the scene's borders, is warned with the countdown and put back on the
// runway when it runs out. Nobody walks on the runway.
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "game/core/health/Health.h"
#include "game/core/services/Resetor.h"
#include "game/player/status/CrimeManager.h"
#include "game/vehicles/aircraft/AirplaneBordersChecker.h"
#include "game/vehicles/aircraft/AirplaneController.h"
#include "game/vehicles/aircraft/AirplaneCrimeReporter.h"
#include "game/vehicles/drivers/AirplaneDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/game/content/CityGameScene.h"
#include "tools/citygen/AirfieldBuilder.h"

namespace contenttest {
namespace {

using citygen::AirfieldBuilder;
using engine::KeyCode;
using engine::Vector3;

class CityAirplaneTest : public CityGameScene {
protected:
    CityAirplaneTest() {
        engine::TouchInput::SetKeyBindings(*engine::TouchKeyBindings::Parse(R"({
            "axes": {"HorizontalJoystick": {"negative": "a", "positive": "d"},
                     "VerticalJoystick": {"negative": "s", "positive": "w"}},
            "buttons": {"VehicleButton": ["f"]}})",
                                                                            "airplane playtest bindings"));
        player = engine::GameObject::FindWithTag("Player");
    }
    void Key(KeyCode key, bool down) {
        engine::InputSystem::Of(runtime).Queue(down ? engine::InputEvent::KeyDown(key)
                                                    : engine::InputEvent::KeyUp(key));
    }
    // Walking people on the runway's strip, east of its start.
    int PeopleOnTheRunway() const {
        int count = 0;
        for (const game::Resetor* human : engine::FindObjectsOfType<game::Resetor>()) {
            if (human->gameObject() == player)
                continue;
            const Vector3 p = human->transform()->position();
            count += p.y > -50.0f && p.x > AirfieldBuilder::RunwayStart.x &&
                     p.x < AirfieldBuilder::RunwayStart.x + AirfieldBuilder::RunwayLength &&
                     std::abs(p.z - AirfieldBuilder::RunwayStart.z) < 4.5f;
        }
        return count;
    }

    engine::GameObject* player = nullptr;
};

TEST_F(CityAirplaneTest, ThePlayerTakesTheAirplaneOffTheRunwayFliesOutOfTheBordersAndIsPutBack) {
    engine::GameObject* plane = engine::GameObject::Find("Airplane");
    ASSERT_TRUE(plane && player);
    auto* vehicle = plane->GetComponent<game::VehicleComponents>();
    auto* controller = plane->GetComponent<game::AirplaneController>();
    auto* crime = engine::FindObjectOfType<game::CrimeManager>();
    auto* checker = engine::FindObjectOfType<game::AirplaneBordersChecker>();
    ASSERT_TRUE(vehicle && controller && crime && checker);
    ASSERT_NE(plane->GetComponent<game::AirplaneCrimeReporter>(), nullptr);

    // He waits beside the plane while the city lives around him: nobody strays onto the runway, and the
    // parked plane stays where it stands.
    Step(0.02f, 50);
    const Vector3 start = plane->transform()->position();
    const Vector3 handle = vehicle->handleTrigger->transform()->position();
    player->transform()->SetPosition({handle.x, 0.17f, handle.z + 3.0f});
    int strays = 0;
    for (int i = 0; i < 40; ++i) {
        Step(0.02f, 25);
        strays = std::max(strays, PeopleOnTheRunway());
    }
    EXPECT_EQ(strays, 0) << "people walked onto the runway";
    EXPECT_LT((plane->transform()->position() - start).magnitude(), 1.0f) << "the parked plane rolled away";

    player->transform()->SetPosition({handle.x, 0.17f, handle.z});
    Step(0.02f, 10);
    Key(KeyCode::F, true);
    Step(0.02f);
    Key(KeyCode::F, false);
    Step(0.02f, 5);
    auto* driver = player->GetComponent<game::AirplaneDriver>();
    ASSERT_TRUE(driver->Running());
    EXPECT_TRUE(controller->IsActive());
    EXPECT_GE(crime->StarCount(), 3) << "taking the airplane is a crime";

    // Full throttle east along the runway: off the ground before its end, over the city wall.
    Key(KeyCode::W, true);
    const float runwayEnd = AirfieldBuilder::RunwayStart.x + AirfieldBuilder::RunwayLength;
    EXPECT_TRUE(Until([&] { return plane->transform()->position().y > 3.0f; }, 20.0f));
    EXPECT_LT(plane->transform()->position().x, runwayEnd) << "airborne on the runway";
    EXPECT_GT(plane->transform()->position().x, start.x + 20.0f);
    EXPECT_TRUE(Until([&] { return plane->transform()->position().x > 210.0f; }, 10.0f));
    EXPECT_GT(plane->transform()->position().y, 6.0f) << "over the wall";
    EXPECT_GT(vehicle->health->GetCurrentHealth(), 0.0f);

    // Out of the borders: warned with the countdown and, 10 s later, back at the runway's start.
    EXPECT_TRUE(Until([&] { return checker->Countdown() > 0.0f; }, 40.0f));
    EXPECT_GT(plane->transform()->position().x, 500.0f);
    EXPECT_TRUE(Until([&] { return (plane->transform()->position() - start).magnitude() < 0.5f; }, 10.5f));
    Key(KeyCode::W, false);
    Step(0.02f, 5);
    EXPECT_EQ(checker->Countdown(), 0.0f) << "inside again";
    EXPECT_TRUE(driver->Running()) << "still in the seat";
}

}  // namespace
}  // namespace contenttest
