/*
 * Looks up the Button on its own object at start; without one, nothing is subscribed.
 */
#include "game/core/startup/RewardAdsButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void RewardAdsButton::Start() {
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener([] {}, this);
}

}  // namespace game
