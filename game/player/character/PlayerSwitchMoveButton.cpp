/*
 * Turns a click on one button of the character selector into a step of PlayerSwitch, which keeps
 * the shown index itself. A click does nothing unless Awake has found the selector.
 */
#include "game/player/character/PlayerSwitchMoveButton.h"

#include "engine/data/Field.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/character/PlayerSwitch.h"

namespace game {

void PlayerSwitchMoveButton::Describe(engine::TypeBuilder<PlayerSwitchMoveButton>& t) {
    engine::Field(t, "right", &PlayerSwitchMoveButton::right);
    t.Method("OnClick", &PlayerSwitchMoveButton::OnClick);
}

void PlayerSwitchMoveButton::Awake() {
    playerSwitch = ServiceLocator::Get<PlayerSwitch>();
}

void PlayerSwitchMoveButton::OnClick() {
    if (!playerSwitch)
        return;
    if (right)
        playerSwitch->MoveRight();
    else
        playerSwitch->MoveLeft();
}

}  // namespace game
