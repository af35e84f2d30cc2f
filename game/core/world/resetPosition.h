// resetPosition: a UI control's call that puts its object back at `position` (world space).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Field.h"

namespace game {

class resetPosition : public engine::MonoBehaviour {
public:
    engine::Vector3 position;

    void resetPos() { transform()->SetPosition(position); }

    static void Describe(engine::TypeBuilder<resetPosition>& t) {
        engine::Field(t, "position", &resetPosition::position);
        t.Method("resetPos", &resetPosition::resetPos);
    }
};

}  // namespace game
