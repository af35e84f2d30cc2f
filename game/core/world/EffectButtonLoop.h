// EffectButtonLoop: the key named `button` flips the toggle; the toggle's call switches the emission of the
// particle system on this object.
#pragma once

#include <string>
#include "engine/core/Behaviour.h"
#include "engine/data/Field.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Toggle.h"

namespace game {

class EffectButtonLoop : public engine::MonoBehaviour {
public:
    std::string button;
    engine::Ref<engine::Toggle> myToggle;
    engine::Ref<engine::ParticleSystem> ps;

    void Start() override { ps = GetComponent<engine::ParticleSystem>(); }
    void Update() override;

    void offOnButton() {
        if (ps && myToggle)
            ps->emission().enabled = myToggle->isOn();
    }

    static void Describe(engine::TypeBuilder<EffectButtonLoop>& t) {
        engine::Field(t, "button", &EffectButtonLoop::button);
        engine::Field(t, "myToggle", &EffectButtonLoop::myToggle);
        engine::Field(t, "ps", &EffectButtonLoop::ps);
        t.Method("offOnButton", &EffectButtonLoop::offOnButton);
    }
};

}  // namespace game
