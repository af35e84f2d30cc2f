/*
 * Counts a private timer down from effectDuration on each enable and clears the mesh effect when
 * it runs out. OnEnable reloads the timer, so an object switched off and on again gets the full
 * time. Update does its clean-up only in the frame where the timer crosses zero; after that the
 * first check returns early.
 */
#include "game/player/effects/ElectrifiedSkeletonEffect.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/player/effects/MeshEffect.h"

namespace game {

void ElectrifiedSkeletonEffect::Describe(engine::TypeBuilder<ElectrifiedSkeletonEffect>& t) {
    engine::Field(t, "effectMesh", &ElectrifiedSkeletonEffect::effectMesh);
    engine::Field(t, "meshUpdater", &ElectrifiedSkeletonEffect::meshUpdater);
    engine::Field(t, "effectDuration", &ElectrifiedSkeletonEffect::effectDuration);
}

void ElectrifiedSkeletonEffect::OnEnable() {
    duration = effectDuration;
    if (!meshUpdater)
        return;
    meshUpdater->gameObject()->SetActive(true);
    meshUpdater->SetEnabled(true);
    meshUpdater->UpdateMeshEffect(effectMesh.get());
}

void ElectrifiedSkeletonEffect::Update() {
    if (duration <= 0.0f)
        return;
    duration -= engine::Time::deltaTime();
    if (duration <= 0.0f && meshUpdater) {
        meshUpdater->Clear();
        meshUpdater->SetEnabled(false);
        meshUpdater->gameObject()->SetActive(false);
    }
}

}  // namespace game
