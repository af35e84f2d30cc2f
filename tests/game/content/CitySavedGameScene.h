// The generated game scene over a real preference file of the test's own, for the playtests that quit and
// start the game again: each boot opens the file, loads the scene in the touch mode with the given key
// bindings and finds the player and the HUD; a quit commits the file as the game does.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include <unistd.h>

#include "engine/input/InputSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/touch/TouchInput.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/panels/SharedGui.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/core/settings/SettingsManager.h"
#include "tests/support/EngineTest.h"

namespace contenttest {

class CitySavedGameScene : public test_support::EngineTest {
protected:
    static void SetUpTestSuite() { game::RegisterTypes(); }
    // `name` names the test's folder; `touchBindings` are the touch controls' keys, as JSON.
    CitySavedGameScene(const std::string& name, std::string touchBindings)
        : bindings(std::move(touchBindings)) {
        folder = std::filesystem::temp_directory_path() /
                 (name + "." + std::to_string(getpid()) + "." +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        game::ServiceLocator::Reset();
        Boot();
    }
    ~CitySavedGameScene() override {
        game::ServiceLocator::Reset();
        engine::PlayerPrefs::SetStore(nullptr);
        store.reset();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    // Opens the preference file and loads the game scene with the player in it, as a start of the game.
    void Boot() {
        engine::PlayerPrefs::SetStore(nullptr);
        store.reset();
        store = std::make_unique<engine::PreferenceStore>(folder / "prefs.sqlite3");
        engine::PlayerPrefs::SetStore(store.get());
        // The services are found anew after the scene load, as in the game.
        engine::SceneManager::LoadScene("SmallCity (Simple)");
        Step(0.02f, 2);
        if (game::GameSettings* settings = game::SettingsManager::GameSettings())
            settings->ControlMode = game::ControlMode::Touch;
        engine::TouchInput::SetKeyBindings(
            *engine::TouchKeyBindings::Parse(bindings, "city playtest bindings"));
        player = engine::GameObject::FindWithTag(game::Tags::Player);
        ASSERT_NE(player, nullptr);
        Step(0.02f, 10);
        panels = game::ServiceLocator::Get<game::PanelsManager>();
        shared = game::ServiceLocator::Get<game::SharedGui>();
    }
    // Closes the preference file as the game does when it quits.
    void Quit() { store->Commit(); }

    // A finger tapping the middle of a HUD element.
    void Tap(const engine::GameObject* element) {
        ASSERT_NE(element, nullptr);
        auto* rect = element->GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << element->name();
        const engine::Vector2 at = rect->worldRect().center();
        engine::InputSystem::Of(runtime).Queue(engine::InputEvent::FingerDown(3, at));
        Step(0.02f);
        engine::InputSystem::Of(runtime).Queue(engine::InputEvent::FingerUp(3, at));
        Step(0.02f, 2);
    }

    std::string bindings;
    std::filesystem::path folder;
    std::unique_ptr<engine::PreferenceStore> store;
    engine::GameObject* player = nullptr;
    game::PanelsManager* panels = nullptr;
    game::SharedGui* shared = nullptr;
};

}  // namespace contenttest
