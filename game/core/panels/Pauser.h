// Pauser: pauses the game by setting the time scale to 0.0001 (not 0), with the pause popup or with a
// modal dialog panel, and resumes it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/panels/PanelType.h"

namespace game {

class AbstractPanel;
class PanelsManager;

class Pauser : public engine::MonoBehaviour {
public:
    static constexpr float PAUSE_TIME_SCALE = 0.0001f;

    // Set by the quest system when the game is finished: the pause popup is no longer offered.
    bool endGame = false;
    // Hidden while a dialog is shown (optional).
    engine::Ref<engine::GameObject> SharedPanel;
    engine::Ref<engine::GameObject> _popupPause;

    void Awake() override;

    // Exactly the pause time scale.
    bool IsGamePaused() const;
    void Pause();
    void Resume();
    // Pauses and shows the dialog panel; the caller resumes later and shows the panel it wants.
    AbstractPanel* PauseWithDialog(PanelType type);

    static void Describe(engine::TypeBuilder<Pauser>& t);

private:
    // Runtime state
    engine::Ref<PanelsManager> panelsManager;
};

}  // namespace game
