// moveRandom: gives its rigid body a new random velocity (each axis within +-speed) whenever the time since
// the last change exceeds timeUpdate frames of the current length; stops it when disabled.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Field.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class moveRandom : public engine::MonoBehaviour {
public:
    float speed = 1.0f;
    float timeUpdate = 2.0f;

    void Start() override { body = GetComponent<engine::Rigidbody>(); }
    void LateUpdate() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<moveRandom>& t) {
        engine::Field(t, "speed", &moveRandom::speed);
        engine::Field(t, "timeUpdate", &moveRandom::timeUpdate);
    }

private:
    // Runtime state
    engine::Ref<engine::Rigidbody> body;
    float elapsed = 0.0f;
};

}  // namespace game
