// PanelsManager: shows one screen panel at a time by type and remembers the one shown before. It collects
// the panels under its roots once, when it is created (inactive ones included); at its first frame it
// shows the default panel. Showing a panel hides the shared HUD elements it does not list, except for the
// dead and respawn screens.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/panels/PanelType.h"

namespace game {

class AbstractPanel;
class SharedGui;

class PanelsManager : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> roots;
    engine::Ref<engine::GameObject> loadingPanel;
    PanelType defaultPanelType = PanelType::Game;

    void Awake() override;
    void Start() override;

    // The new active panel, or nothing when no collected panel has the type.
    AbstractPanel* ShowPanel(PanelType type);
    bool HasPanel(PanelType type) const;
    bool CompareActivePanel(PanelType type) const;
    // A quest, ATM or hacking dialog is shown: it holds the game paused until its own buttons close it.
    bool ModalDialogShown() const;
    AbstractPanel* ActivePanel() const { return activePanel.get(); }
    AbstractPanel* PreviousPanel() const { return previousPanel.get(); }

    static void Describe(engine::TypeBuilder<PanelsManager>& t);

private:
    static void SetPanelShown(AbstractPanel& panel, bool shown);

    // Runtime state
    engine::Ref<SharedGui> sharedGui;
    std::vector<engine::Ref<AbstractPanel>> panels;
    engine::Ref<AbstractPanel> activePanel;
    engine::Ref<AbstractPanel> previousPanel;
};

}  // namespace game
