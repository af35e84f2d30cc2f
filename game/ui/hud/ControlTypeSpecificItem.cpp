/*
 * Apply compares the current control mode with the supported list and switches either the object
 * or its look. It runs from Start and OnEnable only, so a mode changed while the object is on
 * takes effect when it is next enabled.
 */
#include "game/ui/hud/ControlTypeSpecificItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/touch/TouchButton.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/settings/GameSettings.h"
#include "game/core/settings/SettingsManager.h"

namespace game {

void ControlTypeSpecificItem::Describe(engine::TypeBuilder<ControlTypeSpecificItem>& t) {
    engine::Field(t, "SupportedControls", &ControlTypeSpecificItem::SupportedControls);
    engine::Field(t, "AffectVisibilityOnly", &ControlTypeSpecificItem::AffectVisibilityOnly);
}

void ControlTypeSpecificItem::Start() {
    Apply();
}

void ControlTypeSpecificItem::OnEnable() {
    Apply();
}

void ControlTypeSpecificItem::Apply() {
    const GameSettings* settings = SettingsManager::GameSettings();
    // Without settings the mode counts as Touch, which the default list supports. An empty list
    // supports no mode, so the item is then off in all of them.
    currentMode = settings ? settings->ControlMode : ControlMode::Touch;
    isActive =
        std::find(SupportedControls.begin(), SupportedControls.end(), currentMode) != SupportedControls.end();
    if (!AffectVisibilityOnly) {
        gameObject()->SetActive(isActive);
        return;
    }
    // The canvas group wins when both components are present; the touch button is then left as it
    // is. With neither, only isActive changes.
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(isActive ? 1.0f : 0.0f);
    } else if (auto* button = GetComponent<engine::TouchButton>()) {
        button->SetVisible(isActive);
    }
}

}  // namespace game
