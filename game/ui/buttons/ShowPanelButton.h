// ShowPanelButton: shows one panel by its type, and hides the menu's main buttons when it has them.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/panels/PanelType.h"

namespace game {

class PanelsManager;

class ShowPanelButton : public engine::MonoBehaviour {
public:
    PanelType panelType = PanelType::Unknown;
    engine::Ref<engine::GameObject> _buttonMain;

    void OnClick();

    static void Describe(engine::TypeBuilder<ShowPanelButton>& t);

private:
    // Runtime state
    engine::Ref<PanelsManager> panelsManager;
};

}  // namespace game
