// AcidCannon: the acid tank's beam. While its tank is driven and the minigun button is held, the beam grows
// by 8 m a second up to `MaxDistance` along the gun, sweeping up and down; a person it touches burns
// with acid, and the rider of a bicycle, gyroboard or skateboard is knocked off and hurt. Released, the
// beam is gone.
#pragma once

#include <unordered_set>

#include "engine/core/Behaviour.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Transform.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

namespace game {

class TankManager;

class AcidCannon : public engine::MonoBehaviour {
public:
    static constexpr float GrowSpeed = 8.0f;
    static constexpr float PulseSpeed = 40.0f;

    engine::Ref<engine::GameObject> waterFlowObject;
    engine::Ref<engine::ParticleSystem> waterFlowParticles;
    float MaxDistance = 10.0f;
    float Distance = 0.0f;
    engine::LayerMask layerMask{~0u};
    bool debug = false;
    float Pulse = -1.0f;
    bool PulseBool = false;
    // Where the beam leaves, turning with the turret (a look's barrel); the cannon's own object when empty.
    engine::Ref<engine::Transform> gun;

    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<AcidCannon>& t);

private:
    void Stop();
    void OnHit(engine::Collider* other);

    engine::Ref<TankManager> tankManager;
    bool started = false;
};

}  // namespace game
