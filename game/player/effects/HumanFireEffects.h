// HumanFireEffects: builds the fire, acid and electric effects of a human template in code (until the
// character templates are data) and a HumanFireManager wired to them: under "Effects", the fire particles
// "Fire", the mesh effects "FireMesh", "AcidMesh" and "ElectricMesh", and the electric particles
// "Electric". The mesh effects cover the given body mesh. NPC humans also get a SkeletonEmitter with the
// content's skeleton mapping.
#pragma once

#include "engine/core/GameObject.h"

namespace game {

class HumanFireManager;
class SkeletonEmitter;

class HumanFireEffects {
public:
    static HumanFireManager* Build(engine::GameObject* root, engine::GameObject* bodyMesh);
    // The fire of a dead body sits on its chest.
    static SkeletonEmitter* BuildSkeletonEmitter(engine::GameObject* root);
};

}  // namespace game
