// DamageManager: a simple target with hit points: each hit plays a sound and takes its damage; below 1 it
// leaves its effect, is destroyed and tells its object "OnDead".
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class DamageManager : public engine::MonoBehaviour {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> HitSound;
    engine::Ref<engine::GameObject> Effect;
    int HP = 100;

    void ApplyDamage(int damage);
    void Dead();

    static void Describe(engine::TypeBuilder<DamageManager>& t);
};

}  // namespace game
