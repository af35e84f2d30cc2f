// PlayerHealthBar: the health bar of the player, found by the "Player" tag at its first frame.
#pragma once

#include "game/core/health/HealthBar.h"

namespace game {

class PlayerHealthBar : public HealthBar {
public:
    void Start() override;

    static void Describe(engine::TypeBuilder<PlayerHealthBar>& t) { t.Base<HealthBar>(); }
};

}  // namespace game
