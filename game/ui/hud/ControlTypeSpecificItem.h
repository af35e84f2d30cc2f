// ControlTypeSpecificItem: shows a HUD control only in the control modes it serves (the touch modes by
// default): the object itself is switched off in the others, or, with AffectVisibilityOnly, it keeps
// working and only its look goes (its canvas group's opacity, else its touch button's visibility).
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/core/input/ControlMode.h"

namespace game {

class ControlTypeSpecificItem : public engine::MonoBehaviour {
public:
    std::vector<ControlMode> SupportedControls = {ControlMode::Simple, ControlMode::Touch};
    bool AffectVisibilityOnly = false;

    void Start() override;
    void OnEnable() override;

    bool IsActive() const { return isActive; }

    static void Describe(engine::TypeBuilder<ControlTypeSpecificItem>& t);

private:
    void Apply();

    // Runtime state
    bool isActive = false;
    ControlMode currentMode = ControlMode::Touch;
};

}  // namespace game
