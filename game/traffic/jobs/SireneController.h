// SireneController: the siren lights of a service car. While its object is shown the two lights fade
// against each other, one full cycle every 2 / speed seconds; the car's AI shows and hides it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Light.h"

namespace game {

class SireneController : public engine::MonoBehaviour {
public:
    void Run();
    void Stop();
    bool Running() const;

    void Update() override;

    static void Describe(engine::TypeBuilder<SireneController>& t);

    // Editor-set
    engine::Ref<engine::Light> light1;
    engine::Ref<engine::Light> light2;
    float speed = 1.0f;
    float maxLightIntensity = 1.0f;

    // Runtime state
    int direction = 1;
    float current = 0.0f;
};

}  // namespace game
