// ExplosionObject: the debris and sound of an explosion, made when its object first runs.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace game {

class ExplosionObject : public engine::MonoBehaviour {
public:
    // Each debris piece is pushed by a force drawn from -Force to +Force per axis, divided by 10.
    engine::Vector3 Force;
    engine::Ref<engine::GameObject> Prefab;
    int Num = 0;
    int Scale = 20;
    std::vector<std::shared_ptr<engine::AudioClip>> Sounds;
    float LifeTimeObject = 2.0f;
    bool RandomScale = false;

    void Start() override;

    static void Describe(engine::TypeBuilder<ExplosionObject>& t);
};

}  // namespace game
