// FightSoundsScriptableObject: the sounds of melee strikes, misses and hits.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/data/ScriptableObject.h"

namespace game {

class FightSoundsScriptableObject : public engine::ScriptableObject {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> strikeClips;
    std::vector<std::shared_ptr<engine::AudioClip>> missClips;
    std::vector<std::shared_ptr<engine::AudioClip>> hitClips;

    static void Describe(engine::TypeBuilder<FightSoundsScriptableObject>& t);
};

}  // namespace game
