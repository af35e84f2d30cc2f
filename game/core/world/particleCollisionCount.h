// particleCollisionCount: counts the hits of a particle system on a target object, frame by frame, and
// shows the count as "<count> HITS!".
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace game {

class particleCollisionCount : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ParticleSystem> ps;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Text> display;
    int hit = 0;

    void Update() override;

    static void Describe(engine::TypeBuilder<particleCollisionCount>& t);

private:
    // Runtime state
    std::vector<engine::ParticleSystem::CollisionEvent> events;
};

}  // namespace game
