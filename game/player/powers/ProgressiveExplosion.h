// ProgressiveExplosion: a blast front that grows from its origin at a fixed speed and hits each target as it
// reaches it: damage and a push scaled down with distance (but never below a minimum share). People are
// ragdolled and flung, vehicles pushed, breakable props broken.
#pragma once

#include <unordered_set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace game {

class Health;

class ProgressiveExplosion : public engine::MonoBehaviour {
public:
    float Radius = 3.0f;
    // Metres per second of the front.
    float Speed = 20.0f;
    float Force = 200.0f;
    float Damage = 500.0f;
    // The push comes from this far above the origin (below, by default).
    float VerticalOffset = -1.0f;
    float MinDistanceScaleRatio = 0.25f;
    float HumanMassMod = 0.5f;
    float VehicleMassMod = 1.5f;
    float BreakableObjMassMod = 0.5f;

    void Explode(const engine::Vector3& position, engine::GameObject* owner);
    bool IsRunning() const { return isRunning; }
    engine::GameObject* Owner() const { return owner.get(); }

    void Update() override;

    static void Describe(engine::TypeBuilder<ProgressiveExplosion>& t);

private:
    void FindTargets();
    void Process(Health* target);

    // Runtime state
    engine::Ref<engine::GameObject> owner;
    float currentRadius = 0.0f;
    float maxRadius = 0.0f;
    bool isRunning = false;
    engine::Vector3 origin;
    std::vector<engine::Ref<Health>> targets;
    std::unordered_set<const engine::Transform*> usedTransforms;
};

}  // namespace game
