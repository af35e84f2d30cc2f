// sunSlider: the day-light slider's call: the light on this object is brightest (2) at the slider's middle
// and dims toward both ends, and the sun's elevation follows the value around the full circle.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Field.h"
#include "engine/ui/Slider.h"

namespace game {

class sunSlider : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Slider> mainSlider;

    void sun();

    static void Describe(engine::TypeBuilder<sunSlider>& t) {
        engine::Field(t, "mainSlider", &sunSlider::mainSlider);
        t.Method("sun", &sunSlider::sun);
    }
};

}  // namespace game
