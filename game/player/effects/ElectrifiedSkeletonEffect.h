// ElectrifiedSkeletonEffect: the sparks over an electrocuted skeleton, for effectDuration seconds after it
// appears.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class MeshEffect;

class ElectrifiedSkeletonEffect : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> effectMesh;
    engine::Ref<MeshEffect> meshUpdater;
    float effectDuration = 5.0f;

    void OnEnable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<ElectrifiedSkeletonEffect>& t);

private:
    // Runtime state
    float duration = 0.0f;
};

}  // namespace game
