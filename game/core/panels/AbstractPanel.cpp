#include "game/core/panels/AbstractPanel.h"

#include "engine/data/Field.h"
#include "game/core/panels/SharedGui.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

void AbstractPanel::Awake() {
    sharedGui = ServiceLocator::Get<SharedGui>();
}

void AbstractPanel::ShowSharedGui(std::span<const SharedGuiType> types) const {
    if (!sharedGui)
        return;
    for (SharedGuiType type : types)
        if (engine::GameObject* element = sharedGui->GetGuiObject(type))
            element->SetActive(true);
}

void AbstractPanel::Describe(engine::TypeBuilder<AbstractPanel>& t) {
    engine::Field(t, "extraPanels", &AbstractPanel::extraPanels);
}

}  // namespace game
