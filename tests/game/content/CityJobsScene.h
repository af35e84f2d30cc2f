// The generated game scene for the car jobs' playtests: the project's keys in the touch mode, no traffic
// (cars that come and go on the job vehicle's way), and the player seated in a job vehicle made on the
// street across from his start.
#pragma once

#include "engine/core/Instantiate.h"
#include "engine/data/ContentRoot.h"
#include "engine/data/Resources.h"
#include "engine/input/InputSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/touch/TouchInput.h"
#include "game/GameTypes.h"
#include "game/ai/spawners/VehicleSpawner.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/core/settings/SettingsManager.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/support/EngineTest.h"

namespace contenttest {

class CityJobsScene : public test_support::EngineTest {
protected:
    static void SetUpTestSuite() { game::RegisterTypes(); }
    CityJobsScene() {
        if (game::GameSettings* settings = game::SettingsManager::GameSettings())
            settings->ControlMode = game::ControlMode::Touch;
        const auto input = engine::ContentRoot() / "Input";
        engine::InputSystem::Of(runtime).SetSettings(
            *engine::InputSettings::Load((input / "InputSettings.json").string()));
        engine::TouchInput::SetKeyBindings(
            *engine::TouchKeyBindings::Load((input / "TouchKeys.json").string()));
        engine::PlayerPrefs::SetStore(&store);
        game::ServiceLocator::Reset();
        engine::SceneManager::LoadScene("SmallCity (Simple)");
        Step(0.02f, 2);
        player = engine::GameObject::FindWithTag(game::Tags::Player);
        if (auto* traffic = game::ServiceLocator::Get<game::VehicleSpawner>())
            traffic->SetEnabled(false);
    }
    ~CityJobsScene() override {
        game::ServiceLocator::Reset();
        engine::PlayerPrefs::SetStore(nullptr);
    }

    void Seconds(float s) { Step(0.02f, static_cast<int>(s / 0.02f + 0.5f)); }
    int Money() { return engine::FindObjectOfType<game::SaveEntities>()->PlayerSave()->score; }
    // The template's vehicle on the lane across the street from the start, facing north, the player at its
    // wheel.
    engine::GameObject* TakeNew(const std::string& templateName) {
        const engine::Vector3 start = player->transform()->position();
        engine::GameObject* vehicle =
            engine::Instantiate(engine::Resources::Load<engine::GameObject>(templateName),
                                start + engine::Vector3(8, 0, -20), engine::Quaternion::identity);
        Seconds(0.5f);
        player->GetComponent<game::CarDriver>()->RunDirectlySitting(
            vehicle->GetComponent<game::VehicleComponents>());
        Seconds(1);
        return vehicle;
    }
    // Puts the vehicle, standing, at the place and heading (the long drives across the city are left out).
    static void Place(engine::GameObject* vehicle, const engine::Vector3& at, float yaw) {
        vehicle->transform()->SetPositionAndRotation(at + engine::Vector3(0, 0.1f, 0),
                                                     engine::Quaternion::Euler(0, yaw, 0));
        auto* body = vehicle->GetComponent<engine::Rigidbody>();
        body->SetVelocity(engine::Vector3::zero);
        body->SetAngularVelocity(engine::Vector3::zero);
    }

    engine::PreferenceStore store;
    engine::GameObject* player = nullptr;
};

}  // namespace contenttest
