// ShopSounds: the scene's sound box for the shops, carousels, the hangar and the wardrobe; plays its clips
// once each on the audio source beside it, over whatever already plays.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

namespace game {

class ShopSounds : public engine::MonoBehaviour {
public:
    std::shared_ptr<engine::AudioClip> slideSound;
    std::shared_ptr<engine::AudioClip> buySound;
    std::shared_ptr<engine::AudioClip> NoMoneySound;

    void Awake() override;

    // Plays the clip once at full volume; nothing without a source or a clip.
    void Play(const std::shared_ptr<engine::AudioClip>& sound);

    static void Describe(engine::TypeBuilder<ShopSounds>& t);

    // Runtime state
    engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace game
