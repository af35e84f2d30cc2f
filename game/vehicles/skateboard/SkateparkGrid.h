// SkateparkGrid: the layout measure skatepark pieces are placed by (no behaviour in the game).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Field.h"

namespace game {

class SkateparkGrid : public engine::MonoBehaviour {
public:
    float columnSize = 1.0f;

    static void Describe(engine::TypeBuilder<SkateparkGrid>& t) {
        engine::Field(t, "columnSize", &SkateparkGrid::columnSize);
    }
};

}  // namespace game
