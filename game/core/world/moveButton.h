// moveButton: a UI control's call that moves objectTransform by `translate` in its parent's space.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Field.h"

namespace game {

class moveButton : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> objectTransform;
    engine::Vector3 translate;

    void onButton() {
        if (objectTransform)
            objectTransform->SetLocalPosition(objectTransform->localPosition() + translate);
    }

    static void Describe(engine::TypeBuilder<moveButton>& t) {
        engine::Field(t, "objectTransform", &moveButton::objectTransform);
        engine::Field(t, "translate", &moveButton::translate);
        t.Method("onButton", &moveButton::onButton);
    }
};

}  // namespace game
