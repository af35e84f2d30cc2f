/*
 * Registers the three clip lists by name, on top of the base asset's description, so that each can
 * be filled separately.
 */
#include "game/player/melee/FightSoundsScriptableObject.h"

#include "engine/data/Field.h"

namespace game {

void FightSoundsScriptableObject::Describe(engine::TypeBuilder<FightSoundsScriptableObject>& t) {
    t.Base<engine::ScriptableObject>();
    engine::Field(t, "strikeClips", &FightSoundsScriptableObject::strikeClips);
    engine::Field(t, "missClips", &FightSoundsScriptableObject::missClips);
    engine::Field(t, "hitClips", &FightSoundsScriptableObject::hitClips);
}

}  // namespace game
