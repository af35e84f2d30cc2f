#include "game/core/health/EnergyBar.h"

#include "engine/core/Fields.h"
#include "game/core/health/EnergyScript.h"

namespace game {

void EnergyBar::Describe(engine::TypeBuilder<EnergyBar>& t) {
    t.Field(engine::MakeField("energy", &EnergyBar::energy))
        .Field(engine::MakeField("_value", &EnergyBar::_value));
}

void EnergyBar::Update() {
    if (energy && _value)
        _value->SetFillAmount(energy->GetCurrentEnergy());
}

}  // namespace game
