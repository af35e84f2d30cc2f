// Gun: a sound-only gun; Fire plays its clip once.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "game/player/weapons/GunType.h"

namespace game {

class Gun : public engine::MonoBehaviour {
public:
    GunType gunType = GunType::Unknown;
    std::shared_ptr<engine::AudioClip> fireClip;
    engine::Ref<engine::AudioSource> audioSource;

    void Fire();

    static void Describe(engine::TypeBuilder<Gun>& t);
};

}  // namespace game
