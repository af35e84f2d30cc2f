// DeformablePart: a part whose mesh dents where it is hit. A hit on one of the part's own colliders (or a
// DeformAt call) pushes the vertices within `radius` of the point along the force, fully at the point and
// falling off to nothing at the radius, scaled per local axis by `deformationScale`, weakened by the
// hardness (a part of hardness 1 never dents) and varied per vertex by `randomFactor`; no vertex moves
// farther than `maxDeformation` from where it started. The structural damage figures say how far the
// mesh is out of shape, relative to the part's size (half the diagonal of its original bounds): the
// largest vertex displacement and the mean over all vertices. Every dent raises OnDeformed.
//
// A part without its own settings takes hardness, random factor and scale from its master part when one
// is set. With `updateMeshCollider` a MeshCollider on the part's object follows the dented mesh.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collision;
class Mesh;
class MeshFilter;

class DeformablePart : public MonoBehaviour {
public:
    DeformablePart() = default;
    // A copy keeps the settings and starts undented with no subscribers.
    DeformablePart(const DeformablePart& other);

    // Editor-set
    float hardness = 0.5f;      // 0 soft .. 1 rigid
    float randomFactor = 0.0f;  // 0 .. 1: how much each vertex's push varies at random
    Vector3 deformationScale = Vector3::one;
    bool useOwnSettings = true;
    Ref<DeformablePart> master;
    float radius = 0.6f;          // metres around the point that move
    float maxDeformation = 0.5f;  // metres a vertex may move from its original place
    // Hits slower than this (closing speed along the contact normal, m/s) leave no dent; faster ones push
    // by impactScale metres per m/s of closing speed.
    float minImpactSpeed = 2.0f;
    float impactScale = 0.02f;
    bool updateMeshCollider = false;

    // Raised after each dent, with the part.
    Event<DeformablePart*> OnDeformed;

    // Pushes the mesh at a world point along a world force (its length in metres at the point, before
    // hardness and scale).
    void DeformAt(const Vector3& point, const Vector3& force);
    float structuralDamage() const { return structuralDamage_; }
    float averageStructuralDamage() const { return averageStructuralDamage_; }
    // The settings in effect: the master's unless the part uses its own.
    float EffectiveHardness() const;
    float EffectiveRandomFactor() const;
    Vector3 EffectiveDeformationScale() const;
    // The mesh this part dents (its object's own copy), or none.
    Mesh* DeformedMesh();

    void Awake() override;
    void OnCollisionEnter(const Collision& collision) override;

    static void Describe(TypeBuilder<DeformablePart>& t);

private:
    bool Prepare();
    void UpdateDamage();

    // Runtime state
    Ref<MeshFilter> meshFilter;
    std::shared_ptr<Mesh> mesh;
    std::vector<Vector3> original;
    Vector3 extents = Vector3::one;
    float structuralDamage_ = 0.0f;
    float averageStructuralDamage_ = 0.0f;
};

}  // namespace engine
