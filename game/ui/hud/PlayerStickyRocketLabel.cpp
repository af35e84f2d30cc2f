/*
 * Looks for the player's rocket controller until one is found, then polls its count each frame and
 * touches the text on a change.
 */
#include "game/ui/hud/PlayerStickyRocketLabel.h"

#include <string>

#include "engine/data/Field.h"
#include "engine/ui/Text.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/throwables/StickyRocketController.h"

namespace game {

void PlayerStickyRocketLabel::Describe(engine::TypeBuilder<PlayerStickyRocketLabel>& t) {
    engine::Field(t, "countText", &PlayerStickyRocketLabel::countText);
}

void PlayerStickyRocketLabel::Update() {
    if (!rockets)
        if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player, false))
            rockets = player->GetComponent<StickyRocketController>();
    if (!rockets || !countText)
        return;
    const int count = rockets->AvailableRocketCount();
    // lastCount starts at -1, so a first count of 0 still differs and gets written.
    if (count == lastCount)
        return;
    lastCount = count;
    countText->SetText(std::to_string(count));
}

}  // namespace game
