// SkeletonMappingScriptableObject: the skeleton templates (plain, burned, green for acid, electrified),
// the fire templates that stay with a burning body, and the bones a skeleton copies from the body.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/ScriptableObject.h"
#include "game/player/effects/SkeletonMappingItem.h"

namespace game {

class SkeletonMappingScriptableObject : public engine::ScriptableObject {
public:
    engine::Ref<engine::GameObject> skeletonPrefab;
    engine::Ref<engine::GameObject> burnedSkeletonPrefab;
    engine::Ref<engine::GameObject> greenSkeletonPrefab;
    engine::Ref<engine::GameObject> electrifiedSkeletonPrefab;
    engine::Ref<engine::GameObject> skeletonFirePrefab;
    engine::Ref<engine::GameObject> greenSkeletonFirePrefab;
    std::vector<SkeletonMappingItem> items;

    static void Describe(engine::TypeBuilder<SkeletonMappingScriptableObject>& t);
};

}  // namespace game
