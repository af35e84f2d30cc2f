/*
 * Binds the clip list to its data key and draws one clip from it.
 */
#include "game/core/settings/AudioClipsScriptableObject.h"

#include "engine/data/Field.h"
#include "engine/math/Random.h"

namespace game {

void AudioClipsScriptableObject::Describe(engine::TypeBuilder<AudioClipsScriptableObject>& t) {
    t.Base<engine::ScriptableObject>();
    engine::Field(t, "clips", &AudioClipsScriptableObject::clips);
}

std::shared_ptr<engine::AudioClip> AudioClipsScriptableObject::GetRandomClip() const {
    // An empty list has no valid index, so it is caught before the draw.
    if (clips.empty())
        return nullptr;
    // Relies on Range leaving out its upper bound.
    return clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

}  // namespace game
