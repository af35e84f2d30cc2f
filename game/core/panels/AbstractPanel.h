// AbstractPanel: the base of the screen panels that the panel switcher shows one at a time. Each lists
// the shared HUD elements that stay visible while it is the active panel; its extra objects are shown
// and hidden with it.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/panels/PanelType.h"
#include "game/core/panels/SharedGuiType.h"

namespace game {

class SharedGui;

class AbstractPanel : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> extraPanels;

    virtual PanelType GetPanelType() const = 0;
    // Fetches the SharedGui service; derived panels call it first.
    void Awake() override;

    static void Describe(engine::TypeBuilder<AbstractPanel>& t);

    // Runtime state
    std::vector<SharedGuiType> sharedGuiTypes;

protected:
    // Switches on the shared elements of the types (those the HUD has); nothing without the service.
    void ShowSharedGui(std::span<const SharedGuiType> types) const;
    void ShowSharedGui(std::initializer_list<SharedGuiType> types) const {
        ShowSharedGui(std::span<const SharedGuiType>(types.begin(), types.size()));
    }

    engine::Ref<SharedGui> sharedGui;
};

}  // namespace game
