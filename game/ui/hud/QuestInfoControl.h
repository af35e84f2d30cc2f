// QuestInfoControl: the quest line on the shared HUD: the current objective's short text, and while the
// objective has time left its countdown, refreshed every 0.25 s of game time.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace game {

class GameplayObjective;

class QuestInfoControl : public engine::MonoBehaviour {
public:
    static constexpr float REFRESH_INTERVAL = 0.25f;

    engine::Ref<engine::Text> textCountDown;
    engine::Ref<engine::Text> textDescription;

    void Awake() override;
    void Update() override;

    void Show(GameplayObjective* currentObjective);
    void Hide();

    static void Describe(engine::TypeBuilder<QuestInfoControl>& t);

private:
    void RefreshText();
    static void SetText(engine::Text* text, const std::string& value);

    // Runtime state
    engine::Ref<GameplayObjective> objective;
    float updateTime = 0.0f;
};

}  // namespace game
