// ExitGameButton: the exit panel's quit button. Its click quits the application; while it is shown the
// back key (Escape) goes back to the main menu panel instead.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class PanelsManager;

class ExitGameButton : public engine::MonoBehaviour {
public:
    void Awake() override;
    void Update() override;
    void OnClick();

    static void Describe(engine::TypeBuilder<ExitGameButton>& t);

private:
    // Runtime state
    engine::Ref<PanelsManager> panelsManager;
};

}  // namespace game
