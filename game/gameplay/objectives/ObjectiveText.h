// ObjectiveText: a story step that only shows its long text; it finishes on the first frame the game is
// not paused, that is once its notification dialog has closed.
#pragma once

#include "game/gameplay/quests/GameplayObjective.h"

namespace game {

class Pauser;

class ObjectiveText : public GameplayObjective {
public:
    static void Describe(engine::TypeBuilder<ObjectiveText>& t) { t.Base<GameplayObjective>(); }

protected:
    void OnInitialized() override;
    void OnUpdate(float deltaTime) override;

private:
    // Runtime state
    engine::Ref<Pauser> pauser;
};

}  // namespace game
