#include "game/core/health/KillScript.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace game {

void KillScript::Describe(engine::TypeBuilder<KillScript>& t) {
    t.Field(engine::MakeField("deadTime", &KillScript::deadTime));
}

void KillScript::Awake() {
    engine::Object::Destroy(gameObject(), deadTime);
}

}  // namespace game
