// toggleControlSingle: an effect showcase: one effect of the list is shown and playing at a time, its name on
// the label; next and prev step through the list with wrap-around, onOff follows the toggle.
#pragma once

#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

class toggleControlSingle : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> effects;
    std::vector<engine::Ref<engine::ParticleSystem>> ps;
    engine::Ref<engine::Toggle> toggleButton;
    engine::Ref<engine::Text> toggleText;
    engine::Ref<engine::Button> prevButton;
    engine::Ref<engine::Button> nextButton;
    int count = 0;

    void Start() override;

    void onOff();
    void next();
    void prev();

    static void Describe(engine::TypeBuilder<toggleControlSingle>& t) {
        engine::Field(t, "effects", &toggleControlSingle::effects);
        engine::Field(t, "ps", &toggleControlSingle::ps);
        engine::Field(t, "toggleButton", &toggleControlSingle::toggleButton);
        engine::Field(t, "toggleText", &toggleControlSingle::toggleText);
        engine::Field(t, "prevButton", &toggleControlSingle::prevButton);
        engine::Field(t, "nextButton", &toggleControlSingle::nextButton);
        engine::Field(t, "count", &toggleControlSingle::count);
        t.Method("onOff", &toggleControlSingle::onOff);
        t.Method("next", &toggleControlSingle::next);
        t.Method("prev", &toggleControlSingle::prev);
    }

private:
    // Shows and plays, or hides and stops, the current effect.
    void SetCurrent(bool on);
    void Step(int by);
    void ShowName();
};

}  // namespace game
