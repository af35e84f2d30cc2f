// The dogs' world without a scene file: the shipped dog settings (husky is the default; levels at 0, 100,
// 300, 600 and 1000 experience; 10 per kill) with one template for every kind, a player and the save tree.
#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ai/dogs/DogAIController.h"
#include "game/core/health/Health.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/Tags.h"
#include "game/core/settings/ConfigContainer.h"
#include "game/core/settings/DogSettings.h"
#include "game/core/settings/GameConfigScriptableObject.h"
#include "game/core/settings/SettingsManager.h"
#include "game/gameplay/dogs/Dog.h"
#include "tests/game/core/GameTest.h"

namespace dogstest {

class DogsTest : public coretest::GameTest {
protected:
    DogsTest() {
        engine::PlayerPrefs::DeleteAll();
        // The player first: the locator's facade is made at its first use.
        player = Make("Player");
        player->SetTag(game::Tags::Player);
        Make("Config")->AddComponent<game::ConfigContainer>()->gameConfig = &config;
        saves = Make("Saves")->AddComponent<game::SaveEntities>();
        settings = game::SettingsManager::DogSettings();
        // An active template under an inactive holder, as a template asset is: copies come out active.
        engine::GameObject* holder = Make("Templates");
        holder->SetActive(false);
        engine::GameObject* dogTemplate = Make("Dog", holder);
        dogTemplate->AddComponent<game::Health>();
        dogTemplate->AddComponent<game::DogAIController>();
        dogTemplate->AddComponent<engine::BoxCollider>();
        auto* dog = dogTemplate->AddComponent<game::Dog>();
        if (settings)
            for (auto& kind : settings->dogs)
                kind.prefab = dog;
    }

    game::GameConfigScriptableObject config;
    engine::GameObject* player = nullptr;
    game::SaveEntities* saves = nullptr;
    game::DogSettings* settings = nullptr;
};

}  // namespace dogstest
