// Sets the sibling terrain's detail by the player's graphics quality at the scene's first frame; the
// lowest quality (and any unknown one) also switches trees and foliage off.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Terrain.h"

namespace game {

class qualityTerrain : public engine::MonoBehaviour {
public:
    int qualityLevel = 1;

    void Start() override;

    static void Describe(engine::TypeBuilder<qualityTerrain>& t);

private:
    // Runtime state
    engine::Ref<engine::Terrain> terrain;
};

}  // namespace game
