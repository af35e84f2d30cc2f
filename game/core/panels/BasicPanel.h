// BasicPanel: a panel whose type and visible shared elements are set in the editor; each time it is
// shown it shows the shared elements it lists.
#pragma once

#include <vector>

#include "game/core/panels/AbstractPanel.h"

namespace game {

class BasicPanel : public AbstractPanel {
public:
    PanelType panelType = PanelType::Unknown;
    std::vector<SharedGuiType> visibleSharedGuiTypes;

    PanelType GetPanelType() const override { return panelType; }
    void Awake() override;
    void OnEnable() override;

    static void Describe(engine::TypeBuilder<BasicPanel>& t);
};

}  // namespace game
