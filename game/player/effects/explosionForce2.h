// explosionForce2: the push of an explosion effect. One second after its first frame every body within
// `radius` is blown away, and the effect removes itself `waitTime` seconds later unless `Timeoff` is set.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

namespace game {

class explosionForce2 : public engine::MonoBehaviour {
public:
    static constexpr float Delay = 1.0f;
    static constexpr float PowerScale = 85.0f;

    float radius = 5.0f;
    float power = 200.0f;
    float waitTime = 5.0f;
    float damage = 150.0f;                                          // not used
    std::vector<std::shared_ptr<engine::AudioClip>> explodeSounds;  // not used
    bool Timeoff = false;

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<explosionForce2>& t);

private:
    void Push();

    // Runtime state
    float pushAt = -1.0f;
    engine::Ref<engine::AudioSource> myaudio;
};

}  // namespace game
