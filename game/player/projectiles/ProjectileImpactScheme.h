// ProjectileImpactScheme: the impact effects of bullets by surface.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/ScriptableObject.h"

namespace game {

class ProjectileImpactScheme : public engine::ScriptableObject {
public:
    engine::Ref<engine::GameObject> concreteImpactPrefab;
    engine::Ref<engine::GameObject> metalImpactPrefab;
    engine::Ref<engine::GameObject> bloodImpactPrefab;

    static void Describe(engine::TypeBuilder<ProjectileImpactScheme>& t);
};

}  // namespace game
