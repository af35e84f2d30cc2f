// ProcentaSlider: writes a slider's value as a whole percentage ("38 %"), halves rounded to even.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace game {

class ProcentaSlider : public engine::MonoBehaviour {
public:
    // The text; the one on this object when not set.
    engine::Ref<engine::Text> textComponent;
    int multipleCoof = 100;

    void Awake() override;
    void SetSliderValue(float sliderValue);

    static void Describe(engine::TypeBuilder<ProcentaSlider>& t);
};

}  // namespace game
