// AudioClipsScriptableObject: a catalogue of audio clips (the yells of NPCs and burning people).
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/data/ScriptableObject.h"

namespace game {

class AudioClipsScriptableObject : public engine::ScriptableObject {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> clips;

    // A uniformly random clip of the list; nothing for an empty list.
    std::shared_ptr<engine::AudioClip> GetRandomClip() const;

    static void Describe(engine::TypeBuilder<AudioClipsScriptableObject>& t);
};

}  // namespace game
