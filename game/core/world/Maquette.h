// Maquette: a placeholder that replaces itself, when created, with a copy of its template at its own
// local pose under its parent.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class Maquette : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> replacementPrefab;

    void Awake() override;

    static void Describe(engine::TypeBuilder<Maquette>& t);
};

}  // namespace game
