// AirplaneJetEffect: on a jet exhaust's particle system: while the airplane flies, the flame's lifetime,
// size and colour follow the throttle, from nothing (a third of the size, `minColour`) at idle to the
// system's own values at full throttle.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class IAirplaneController;

class AirplaneJetEffect : public engine::MonoBehaviour {
public:
    engine::Color minColour = engine::Color::black;

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<AirplaneJetEffect>& t);

private:
    void Apply(float throttle);

    IAirplaneController* controller = nullptr;
    engine::Ref<engine::Component> controllerComponent;
    engine::Ref<engine::ParticleSystem> particles;
    float fullLifetime = 0.0f;
    float fullSize = 0.0f;
    engine::Color fullColour;
};

}  // namespace game
