/*
 * Plays the sound from the object's own audio source, looked up once in Awake; without a source
 * the event is ignored.
 */
#include "game/player/modules/WingsAudio.h"

#include "engine/core/GameObject.h"

namespace game {

void WingsAudio::Describe(engine::TypeBuilder<WingsAudio>& t) {
    t.Method("OnSound", &WingsAudio::OnSound);
}

void WingsAudio::Awake() {
    audioSource = GetComponent<engine::AudioSource>();
}

void WingsAudio::OnSound() {
    if (audioSource)
        audioSource->Play();
}

}  // namespace game
