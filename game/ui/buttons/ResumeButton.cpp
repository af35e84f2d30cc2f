/*
 * Returns from pause on a click: the cursor is dealt with first, then the pauser, which is looked
 * up at the first click and kept, resumes the game.
 */
#include "game/ui/buttons/ResumeButton.h"

#include "game/core/input/InputUtils.h"
#include "game/core/panels/Pauser.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

void ResumeButton::Describe(engine::TypeBuilder<ResumeButton>& t) {
    t.Method("OnClick", &ResumeButton::OnClick);
}

void ResumeButton::OnClick() {
    if (InputUtils::ControlMode() == ControlMode::Keyboard)
        InputUtils::LockCursor();
    if (!pauser)
        pauser = ServiceLocator::Get<Pauser>();
    if (pauser)
        pauser->Resume();
}

}  // namespace game
