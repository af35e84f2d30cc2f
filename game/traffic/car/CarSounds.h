// CarSounds: the holder of a vehicle's sound sources other than the engine: idle engine, crash, horn and
// the doors (the drivers play the door sounds).
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

namespace game {

class CarSounds : public engine::MonoBehaviour {
public:
    static void Describe(engine::TypeBuilder<CarSounds>& t);

    // Editor-set
    engine::Ref<engine::AudioSource> idleEngine;
    engine::Ref<engine::AudioSource> crash;
    engine::Ref<engine::AudioSource> horn;
    engine::Ref<engine::AudioSource> openDoor;
    engine::Ref<engine::AudioSource> closeDoor;
};

}  // namespace game
