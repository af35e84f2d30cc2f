/*
 * Schedules the destruction once, in Awake, so deadTime must be set by then; a later change has no
 * effect.
 */
#include "game/core/health/KillScript.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/data/Field.h"

namespace game {

void KillScript::Describe(engine::TypeBuilder<KillScript>& t) {
    engine::Field(t, "deadTime", &KillScript::deadTime);
}

void KillScript::Awake() {
    engine::Object::Destroy(gameObject(), deadTime);
}

}  // namespace game
