// A fixture for game code: the engine fixture with the game's types registered (the settings assets name
// templates of engine components), the game's tags defined and a fresh service locator.
#pragma once

#include "game/GameTypes.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "tests/support/EngineTest.h"

namespace coretest {

class GameTest : public test_support::EngineTest {
protected:
    GameTest() {
        static const bool registered = (game::RegisterTypes(), true);
        (void)registered;
        for (const std::string* tag :
             {&game::Tags::Player, &game::Tags::Enemy, &game::Tags::RagdollPart, &game::Tags::Vehicle,
              &game::Tags::VehicleCollider, &game::Tags::Bicycle, &game::Tags::BicycleCollider,
              &game::Tags::Gyroboard, &game::Tags::GyroboardCollider, &game::Tags::Skateboard,
              &game::Tags::SkateboardCollider, &game::Tags::FallenVehiclePart, &game::Tags::Lamp,
              &game::Tags::Dog, &game::Tags::CollectableItem, &game::Tags::Money})
            runtime.settings().AddTag(*tag);
        game::ServiceLocator::Reset();
    }
    ~GameTest() override { game::ServiceLocator::Reset(); }

    // Runs frames of 0.25 s until game time reaches `time` (a multiple of 0.25).
    void StepTo(float time) {
        while (engine::Time::time() < time)
            Step(0.25f);
    }
};

}  // namespace coretest
