// toggleParticleSystem: the toggle's call that plays or stops the particle system on this object (with its
// children).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Field.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Toggle.h"

namespace game {

class toggleParticleSystem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Toggle> toggleButton;

    void OnEnable() override { particles = GetComponent<engine::ParticleSystem>(); }

    void onOff() {
        if (!particles || !toggleButton)
            return;
        if (toggleButton->isOn())
            particles->Play(true);
        else
            particles->Stop(true);
    }

    static void Describe(engine::TypeBuilder<toggleParticleSystem>& t) {
        engine::Field(t, "toggleButton", &toggleParticleSystem::toggleButton);
        t.Method("onOff", &toggleParticleSystem::onOff);
    }

private:
    // Runtime state
    engine::Ref<engine::ParticleSystem> particles;
};

}  // namespace game
