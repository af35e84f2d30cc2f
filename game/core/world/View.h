// View: keeps its object looking at Target, with the world's up.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Field.h"

namespace game {

class View : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> Target;

    void Update() override {
        if (Target)
            transform()->LookAt(*Target, engine::Vector3::up);
    }

    static void Describe(engine::TypeBuilder<View>& t) { engine::Field(t, "Target", &View::Target); }
};

}  // namespace game
