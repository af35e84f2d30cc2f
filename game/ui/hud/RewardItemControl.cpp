/*
 * Routes the button's click through a private handler to the Clicked callback, passing this row so
 * that one callback can serve several rows.
 */
#include "game/ui/hud/RewardItemControl.h"

#include "engine/data/Field.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void RewardItemControl::Start() {
    // A row without a button has nothing to raise Clicked.
    if (buttonWatchAd)
        buttonWatchAd->onClick.AddListener(this, &RewardItemControl::OnWatchAdClick);
}

void RewardItemControl::Describe(engine::TypeBuilder<RewardItemControl>& t) {
    engine::Field(t, "lockObject", &RewardItemControl::lockObject);
    engine::Field(t, "unavailableObject", &RewardItemControl::unavailableObject);
    engine::Field(t, "buttonWatchAd", &RewardItemControl::buttonWatchAd);
    engine::Field(t, "textCollected", &RewardItemControl::textCollected);
}

}  // namespace game
