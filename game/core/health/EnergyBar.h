// EnergyBar: shows an EnergyScript as the fill amount of an image.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

namespace game {

class EnergyScript;

class EnergyBar : public engine::MonoBehaviour {
public:
    engine::Ref<EnergyScript> energy;
    engine::Ref<engine::Image> _value;

    void Update() override;

    static void Describe(engine::TypeBuilder<EnergyBar>& t);
};

}  // namespace game
