// The generated game scene loaded as the game loads it, with its own preference store and the touch
// controls' forward stick on the "w" and "s" keys, for the playtests that drive the player in it.
#pragma once

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/touch/TouchInput.h"
#include "game/GameTypes.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/settings/SettingsManager.h"
#include "tests/support/EngineTest.h"

namespace contenttest {

class CityGameScene : public test_support::EngineTest {
protected:
    static void SetUpTestSuite() { game::RegisterTypes(); }
    CityGameScene() {
        engine::PlayerPrefs::SetStore(&store);
        game::ServiceLocator::Reset();
        engine::SceneManager::LoadScene("SmallCity (Simple)");
        Step(0.02f, 2);
        if (game::GameSettings* settings = game::SettingsManager::GameSettings())
            settings->ControlMode = game::ControlMode::Touch;
        engine::TouchInput::SetKeyBindings(*engine::TouchKeyBindings::Parse(
            R"({"axes": {"VerticalJoystick": {"negative": "s", "positive": "w"}}})",
            "city playtest bindings"));
    }
    // Frames of `frame` seconds until the condition holds or `seconds` are up; whether it held.
    template <typename Condition>
    bool Until(Condition condition, float seconds, float frame = 0.02f) {
        for (int i = 0; i < static_cast<int>(seconds / frame); ++i) {
            if (condition())
                return true;
            Step(frame);
        }
        return condition();
    }

    ~CityGameScene() override {
        game::ServiceLocator::Reset();
        engine::PlayerPrefs::SetStore(nullptr);
    }

    engine::PreferenceStore store;
};

}  // namespace contenttest
