/*
 * Copies the filled fraction of an EnergyScript into an image every frame.
 */
#include "game/core/health/EnergyBar.h"

#include "engine/core/Fields.h"
#include "engine/data/Field.h"
#include "game/core/health/EnergyScript.h"

namespace game {

void EnergyBar::Describe(engine::TypeBuilder<EnergyBar>& t) {
    engine::Field(t, "energy", &EnergyBar::energy);
    engine::Field(t, "_value", &EnergyBar::_value);
}

void EnergyBar::Update() {
    // Either reference may be unset; the image then keeps its last fill.
    if (energy && _value)
        _value->SetFillAmount(energy->GetCurrentEnergy());
}

}  // namespace game
