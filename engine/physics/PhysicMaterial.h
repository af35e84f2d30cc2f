// PhysicMaterial: the friction and bounciness of a collider's surface. Colliders share a material through
// a shared pointer; changes reach contacts made after them. An asset: data names it by file
// ({"asset": "Physics/Slippery"}, a Resources file of type engine::PhysicMaterial).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicMaterial : public Object {
public:
    PhysicMaterial() = default;
    explicit PhysicMaterial(std::string name) { SetName(std::move(name)); }
    PhysicMaterial(const PhysicMaterial&) = default;
    // Friction while sliding, 0..1 (the simulation uses one coefficient: this one).
    float dynamicFriction() const { return dynamicFriction_; }
    void SetDynamicFriction(float value);
    // Friction at rest, 0..1; kept for data, the simulation uses dynamicFriction.
    float staticFriction() const { return staticFriction_; }
    void SetStaticFriction(float value);
    // 0 keeps no energy in a bounce, 1 keeps all of it.
    float bounciness() const { return bounciness_; }
    void SetBounciness(float value);
    PhysicMaterialCombine frictionCombine() const { return frictionCombine_; }
    void SetFrictionCombine(PhysicMaterialCombine value) { frictionCombine_ = value; }
    PhysicMaterialCombine bounceCombine() const { return bounceCombine_; }
    void SetBounceCombine(PhysicMaterialCombine value) { bounceCombine_ = value; }

    // The material of colliders that have none.
    static const PhysicMaterial& Default();
    // The value two touching materials use, by the mode that wins.
    static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);

    static void Describe(TypeBuilder<PhysicMaterial>& t);

private:
    float dynamicFriction_ = 0.6f;
    float staticFriction_ = 0.6f;
    float bounciness_ = 0.0f;
    PhysicMaterialCombine frictionCombine_ = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine_ = PhysicMaterialCombine::Average;
};

}  // namespace engine
