/*
 * Plays the gun's fire clip through its audio source, doing nothing without one, and describes
 * both fields and Fire to the engine.
 */
#include "game/player/exotic/Gun.h"

#include "engine/data/Field.h"

namespace game {

void Gun::Describe(engine::TypeBuilder<Gun>& t) {
    engine::Field(t, "gunType", &Gun::gunType);
    engine::Field(t, "fireClip", &Gun::fireClip);
    engine::Field(t, "audioSource", &Gun::audioSource);
    t.Method("Fire", &Gun::Fire);
}

void Gun::Fire() {
    if (!audioSource)
        return;
    audioSource->SetClip(fireClip);
    audioSource->Play();
}

}  // namespace game
