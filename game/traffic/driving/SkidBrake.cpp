/*
 * One timer stands behind both the brake state and the skid effect: ForceBrake starts the two
 * together, and Update ends the effect.
 */
#include "game/traffic/driving/SkidBrake.h"

#include "engine/core/GameObject.h"
#include "game/vehicles/effects/SkidEffectControl.h"

namespace game {

void SkidBrake::Awake() {
    if (engine::GameObject* root = ComponentsRoot())
        skidEffectControl = root->GetComponent<SkidEffectControl>();
}

void SkidBrake::ForceBrake(float duration) {
    forceBrakeTimer.Run(duration);
    if (skidEffectControl && !skidEffectControl->EffectEnabled())
        skidEffectControl->SetEffectEnabled(true);
}

void SkidBrake::Update() {
    if (skidEffectControl && skidEffectControl->EffectEnabled() && !forceBrakeTimer.InProgress())
        skidEffectControl->SetEffectEnabled(false);
}

// Update does not run on a disabled component, so the effect would stay on if it were not ended
// here.
void SkidBrake::OnDisable() {
    forceBrakeTimer.Stop();
    if (skidEffectControl && skidEffectControl->EffectEnabled())
        skidEffectControl->SetEffectEnabled(false);
}

}  // namespace game
