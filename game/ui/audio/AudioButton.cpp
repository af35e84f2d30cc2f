/*
 * Ties a sound to the button on the same object: Start adds a persistent click call whose text
 * "PlaySound" must match the name given in Describe.
 */
#include "game/ui/audio/AudioButton.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void AudioButton::Describe(engine::TypeBuilder<AudioButton>& t) {
    t.Method("PlaySound", &AudioButton::PlaySound);
}

void AudioButton::Start() {
    Audio = GetComponent<engine::AudioSource>();
    if (auto* button = GetComponent<engine::Button>()) {
        engine::PersistentCall call;
        call.target = this;
        call.method = "PlaySound";
        button->onClick.persistentCalls.push_back(call);
    }
}

void AudioButton::PlaySound() {
    if (!Audio)
        return;
    if (Audio->isActiveAndEnabled()) {
        Audio->Play();
        return;
    }
    // A disabled source cannot play, so a one-shot takes over its clip, position and volume; the
    // spatial blend is not among the arguments and is copied afterwards.
    if (!Audio->clip())
        return;
    if (engine::AudioSource* oneShot =
            engine::AudioSource::PlayClipAtPoint(Audio->clip(), transform()->position(), Audio->volume()))
        oneShot->SetSpatialBlend(Audio->spatialBlend());
}

}  // namespace game
