// GoalsBuilder: the level goals: the scene's goal keeper (QuestsManager) on a root of its own, its six
// goal lines on the on-foot panel, its message line and the end-of-game screen on the HUD.
#pragma once

namespace engine {
class GameObject;
}
namespace game {
class QuestsManager;
}

namespace citygen {

class GoalsBuilder {
public:
    // After the HUD: the lines go on the on-foot panel, the message and the end screen on the canvas.
    engine::GameObject* Build(engine::GameObject* gui, engine::GameObject* footPanel);
    game::QuestsManager* goals() const { return goals_; }

private:
    game::QuestsManager* goals_ = nullptr;
};

}  // namespace citygen
