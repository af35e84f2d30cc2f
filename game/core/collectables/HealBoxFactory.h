// HealBoxFactory: makes a copy of its drop template; the caller moves it to the drop point.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class HealBoxFactory : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> healBoxPrefab;

    engine::GameObject* Create();

    static void Describe(engine::TypeBuilder<HealBoxFactory>& t);
};

}  // namespace game
