// rotateButton: a UI control's call that adds `rotation` to objectTransform's local Euler angles.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Field.h"

namespace game {

class rotateButton : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> objectTransform;
    engine::Vector3 rotation;

    void onButton() {
        if (objectTransform)
            objectTransform->SetLocalEulerAngles(objectTransform->localEulerAngles() + rotation);
    }

    static void Describe(engine::TypeBuilder<rotateButton>& t) {
        engine::Field(t, "objectTransform", &rotateButton::objectTransform);
        engine::Field(t, "rotation", &rotateButton::rotation);
        t.Method("onButton", &rotateButton::onButton);
    }
};

}  // namespace game
