// PlayerEnergyBar: the energy bar of the HUD.
#pragma once

#include "game/core/health/EnergyBar.h"

namespace game {

class PlayerEnergyBar : public EnergyBar {
public:
    static void Describe(engine::TypeBuilder<PlayerEnergyBar>& t) { t.Base<EnergyBar>(); }
};

}  // namespace game
