// PlayerStickyRocketLabel: the HUD's count of the sticky rockets the player has, rewritten when it changes.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace game {

class StickyRocketController;

class PlayerStickyRocketLabel : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> countText;

    void Update() override;

    static void Describe(engine::TypeBuilder<PlayerStickyRocketLabel>& t);

private:
    // Runtime state
    engine::Ref<StickyRocketController> rockets;
    int lastCount = -1;
};

}  // namespace game
