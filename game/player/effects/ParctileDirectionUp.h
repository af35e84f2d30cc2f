// ParctileDirectionUp: keeps an effect upright whatever its parent does (its world rotation stays zero).
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ParctileDirectionUp : public engine::MonoBehaviour {
public:
    void Update() override;

    static void Describe(engine::TypeBuilder<ParctileDirectionUp>&) {}
};

}  // namespace game
