// RewardItemControl: a reward row with a watch-ad button; a click on the button raises Clicked with the row.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class RewardItemControl : public engine::MonoBehaviour {
public:
    std::function<void(RewardItemControl*)> Clicked;

    engine::Ref<engine::GameObject> lockObject;
    engine::Ref<engine::GameObject> unavailableObject;
    engine::Ref<engine::Button> buttonWatchAd;
    engine::Ref<engine::Text> textCollected;

    void Start() override;

    static void Describe(engine::TypeBuilder<RewardItemControl>& t);

private:
    void OnWatchAdClick() {
        if (Clicked)
            Clicked(this);
    }
};

}  // namespace game
