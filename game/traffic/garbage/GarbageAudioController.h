// GarbageAudioController: a garbage truck's sounds: the car's, and the garbage falling into the body, the
// forks and the tipping body going up and down.
#pragma once

#include "game/traffic/car/CarSounds.h"

namespace game {

class GarbageAudioController : public CarSounds {
public:
    static void Describe(engine::TypeBuilder<GarbageAudioController>& t);

    // Editor-set
    engine::Ref<engine::AudioSource> recycle;
    engine::Ref<engine::AudioSource> pitchforkUp;
    engine::Ref<engine::AudioSource> pitchforkDown;
    engine::Ref<engine::AudioSource> cargoUp;
    engine::Ref<engine::AudioSource> cargoDown;
};

}  // namespace game
