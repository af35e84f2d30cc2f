// A small game scene built in code for the player's tests: a ground box whose top is at height 0, the main
// camera behind the start looking along +z, the save service, the crosshair and its aiming point, the start
// marker and the player creator with the player's character templates. Keys play the on-screen controls
// through their key bindings.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/touch/TouchInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/settings/ConfigContainer.h"
#include "game/core/settings/GameConfigScriptableObject.h"
#include "game/core/settings/SettingsManager.h"
#include "game/player/character/PlayerCreator.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/weapons/VirtualTarget.h"
#include "game/ui/shops/ShopSounds.h"
#include "tests/game/core/GameTest.h"
#include "tests/support/Characters.h"

namespace playertest {

class PlayerScene : public coretest::GameTest {
protected:
    PlayerScene() {
        engine::PlayerPrefs::DeleteAll();
        for (const std::string* tag : {&game::Tags::PlayerInitPosition, &game::Tags::Interaction,
                                       &game::Tags::VirtualTarget, &game::Tags::CrossHair})
            runtime.settings().AddTag(*tag);
        if (game::GameSettings* settings = game::SettingsManager::GameSettings())
            settings->ControlMode = game::ControlMode::Touch;
        engine::TouchInput::SetKeyBindings(*engine::TouchKeyBindings::Parse(R"({
            "axes": {"HorizontalJoystick": {"negative": "a", "positive": "d"},
                     "VerticalJoystick": {"negative": "s", "positive": "w"}},
            "buttons": {"JumpButton": ["space"], "RunFastButton": ["r"], "AttackButton": ["j"],
                        "VehicleButton": ["f"], "InteractButton": ["e"], "GrenadeButton": ["g"],
                        "btnMagicAttack": ["m"], "RopeButton": ["q"], "FlyButton": ["t"], "kick": ["k"]}})",
                                                                            "player test bindings"));
        ground = Make("Ground");
        auto* box = ground->AddComponent<engine::BoxCollider>();
        box->SetSize({400, 1, 400});
        box->SetCenter({0, -0.5f, 0});
        camera = Make("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->transform()->SetPosition({0, 2, -5});
        Make("Config")->AddComponent<game::ConfigContainer>()->gameConfig = &config;
        saves = Make("Saves")->AddComponent<game::SaveEntities>();
        Make("Shop Sounds")->AddComponent<game::ShopSounds>();  // the wardrobe looks it up
        // The crosshair in the middle of the screen, and the point under it that the guns and the rope aim
        // at.
        engine::GameObject* hud = Make("Hud");
        hud->AddComponent<engine::Canvas>();
        engine::GameObject* crossHair = Make("CrossHair", hud);
        crossHair->SetTag(game::Tags::CrossHair);
        auto* rect = crossHair->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        virtualTarget = Make("VirtualTarget");
        virtualTarget->SetTag(game::Tags::VirtualTarget);
        virtualTarget->AddComponent<game::VirtualTarget>();
        marker = Make("Start");
        marker->SetTag(game::Tags::PlayerInitPosition);
    }

    // Makes the player through the creator, as the game scene does.
    engine::GameObject* CreatePlayer() {
        engine::GameObject* holder = Make("PlayerCreator");
        holder->SetActive(false);
        auto* creator = holder->AddComponent<game::PlayerCreator>();
        for (engine::GameObject* t : test_support::Characters::PlayerCharacters())
            creator->playerPrefabs.emplace_back(t);
        holder->SetActive(true);
        return model()->GameObject();
    }

    game::PlayerModel* model() { return game::ServiceLocator::GetPlayerModel(); }

    void Press(engine::KeyCode key) {
        engine::InputSystem::Of(runtime).Queue(engine::InputEvent::KeyDown(key));
    }
    void Release(engine::KeyCode key) {
        engine::InputSystem::Of(runtime).Queue(engine::InputEvent::KeyUp(key));
    }

    game::GameConfigScriptableObject config;
    engine::GameObject* ground;
    engine::GameObject* camera;
    game::SaveEntities* saves;
    engine::GameObject* virtualTarget;
    engine::GameObject* marker;
};

}  // namespace playertest
