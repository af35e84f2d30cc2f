// RewardAdsButton: subscribes an empty handler to its button's click; the rewarded videos are shown
// through AdsManager::ShowRewarded by the screens that offer them.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class RewardAdsButton : public engine::MonoBehaviour {
public:
    void Start() override;
};

}  // namespace game
