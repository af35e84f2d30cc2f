#include "game/core/panels/BasicPanel.h"

#include "engine/data/Field.h"

namespace game {

void BasicPanel::Awake() {
    AbstractPanel::Awake();
    sharedGuiTypes = visibleSharedGuiTypes;
}

void BasicPanel::OnEnable() {
    ShowSharedGui(visibleSharedGuiTypes);
}

void BasicPanel::Describe(engine::TypeBuilder<BasicPanel>& t) {
    t.Base<AbstractPanel>();
    engine::Field(t, "panelType", &BasicPanel::panelType);
    engine::Field(t, "visibleSharedGuiTypes", &BasicPanel::visibleSharedGuiTypes);
}

}  // namespace game
