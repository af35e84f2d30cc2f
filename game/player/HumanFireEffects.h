// HumanFireEffects: builds the fire, acid and electric effects of a human template in code (until the
// character templates are data) and a HumanFireManager wired to them: under "Effects", the fire particles
// "Fire", the mesh effects "FireMesh", "AcidMesh" and "ElectricMesh", and the electric particles
// "Electric". The mesh effects cover the given body mesh.
#pragma once

#include "engine/core/GameObject.h"

namespace game {

class HumanFireManager;

class HumanFireEffects {
public:
    static HumanFireManager* Build(engine::GameObject* root, engine::GameObject* bodyMesh);
};

}  // namespace game
