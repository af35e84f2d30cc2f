// ExitGame: the back key (Escape) opens the exit panel, unless a banner is shown or a quest, ATM or hacking
// dialog holds the game (the dialog closes by its own buttons, and the game stays paused under it).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class PanelsManager;

class ExitGame : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> Banner;

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<ExitGame>& t);

private:
    // Runtime state
    engine::Ref<PanelsManager> panelsManager;
};

}  // namespace game
