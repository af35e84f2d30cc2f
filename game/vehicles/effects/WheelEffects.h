// WheelEffects: the tyre smoke and skid mark of one wheel, on the wheel collider's object. A mark is a copy
// of the trail template that rides under the wheel while it skids; when the skid ends it is left on the road
// under the scene object "Skid Trails - Detached" and removed 10 seconds later.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class WheelEffects : public engine::MonoBehaviour {
public:
    static constexpr const char* DetachedParentName = "Skid Trails - Detached";
    static constexpr float MarkLifetime = 10.0f;

    // Plays the smoke under the wheel and starts a mark unless one is being drawn.
    void EmitTyreSmoke();
    // Leaves the current mark on the road and stops the smoke.
    void EndSkidTrail();
    // The mark being drawn, if any.
    engine::GameObject* SkidTrail() const { return m_SkidTrail.get(); }

    void Start() override;

    static void Describe(engine::TypeBuilder<WheelEffects>& t);

    bool skidding = false;
    // Editor-set
    engine::Ref<engine::GameObject> SkidTrailPrefab;
    engine::Ref<engine::ParticleSystem> skidParticles;

private:
    engine::WheelCollider* Wheel();
    float Radius();
    // The shared parent of finished marks, made on first need.
    static engine::GameObject* DetachedParent();

    engine::Ref<engine::GameObject> m_SkidTrail;
    engine::Ref<engine::WheelCollider> m_WheelCollider;
};

}  // namespace game
