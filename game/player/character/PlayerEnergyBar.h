// PlayerEnergyBar: the energy bar of the HUD. Without an energy set in the scene it shows the player's,
// found by the "Player" tag at its first frame (the player is made with the scene, after the HUD).
#pragma once

#include "game/core/health/EnergyBar.h"

namespace game {

class PlayerEnergyBar : public EnergyBar {
public:
    void Start() override;

    static void Describe(engine::TypeBuilder<PlayerEnergyBar>& t) { t.Base<EnergyBar>(); }
};

}  // namespace game
