/*
 * Passes the button's colour index on to the colour manager of whichever player the facade holds
 * at the moment of the click.
 */
#include "game/player/character/PlayerColorButton.h"

#include "engine/data/Field.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/character/PlayerColorManager.h"
#include "game/player/character/PlayerModel.h"

namespace game {

void PlayerColorButton::Describe(engine::TypeBuilder<PlayerColorButton>& t) {
    engine::Field(t, "colorIndex", &PlayerColorButton::colorIndex);
    t.Method("OnClick", &PlayerColorButton::OnClick);
}

void PlayerColorButton::Awake() {
    player = ServiceLocator::GetPlayerModel();
}

void PlayerColorButton::OnClick() {
    // The colour manager is asked for at click time and not kept from Awake, because a character
    // switch replaces it inside the facade.
    if (PlayerColorManager* colors = player ? player->ColorManager() : nullptr)
        colors->SetColorIndex(colorIndex);
}

}  // namespace game
