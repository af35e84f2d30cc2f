#include "game/core/panels/BasicPanel.h"

#include "engine/data/Field.h"
#include "game/core/panels/SharedGui.h"

namespace game {

void BasicPanel::Awake() {
    AbstractPanel::Awake();
    sharedGuiTypes = visibleSharedGuiTypes;
}

void BasicPanel::OnEnable() {
    if (!sharedGui)
        return;
    for (SharedGuiType type : visibleSharedGuiTypes)
        if (engine::GameObject* element = sharedGui->GetGuiObject(type))
            element->SetActive(true);
}

void BasicPanel::Describe(engine::TypeBuilder<BasicPanel>& t) {
    t.Base<AbstractPanel>();
    engine::Field(t, "panelType", &BasicPanel::panelType);
    engine::Field(t, "visibleSharedGuiTypes", &BasicPanel::visibleSharedGuiTypes);
}

}  // namespace game
