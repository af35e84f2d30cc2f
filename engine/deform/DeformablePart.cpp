#include "engine/deform/DeformablePart.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

DeformablePart::DeformablePart(const DeformablePart& other)
    : MonoBehaviour(other),
      hardness(other.hardness),
      randomFactor(other.randomFactor),
      deformationScale(other.deformationScale),
      useOwnSettings(other.useOwnSettings),
      master(other.master),
      radius(other.radius),
      maxDeformation(other.maxDeformation),
      minImpactSpeed(other.minImpactSpeed),
      impactScale(other.impactScale),
      updateMeshCollider(other.updateMeshCollider) {}

void DeformablePart::Describe(TypeBuilder<DeformablePart>& t) {
    Field(t, "hardness", &DeformablePart::hardness);
    Field(t, "randomFactor", &DeformablePart::randomFactor);
    Field(t, "deformationScale", &DeformablePart::deformationScale);
    Field(t, "useOwnSettings", &DeformablePart::useOwnSettings);
    Field(t, "master", &DeformablePart::master);
    Field(t, "radius", &DeformablePart::radius);
    Field(t, "maxDeformation", &DeformablePart::maxDeformation);
    Field(t, "minImpactSpeed", &DeformablePart::minImpactSpeed);
    Field(t, "impactScale", &DeformablePart::impactScale);
    Field(t, "updateMeshCollider", &DeformablePart::updateMeshCollider);
}

float DeformablePart::EffectiveHardness() const {
    return !useOwnSettings && master ? master->hardness : hardness;
}

float DeformablePart::EffectiveRandomFactor() const {
    return !useOwnSettings && master ? master->randomFactor : randomFactor;
}

Vector3 DeformablePart::EffectiveDeformationScale() const {
    return !useOwnSettings && master ? master->deformationScale : deformationScale;
}

void DeformablePart::Awake() {
    Prepare();
}

bool DeformablePart::Prepare() {
    if (mesh)
        return true;
    if (!meshFilter)
        meshFilter = GetComponent<MeshFilter>();
    if (!meshFilter)
        return false;
    mesh = meshFilter->mesh();
    if (!mesh)
        return false;
    mesh->MarkDynamic();
    original = mesh->vertices();
    Bounds bounds = mesh->bounds();
    if (!original.empty() && bounds.size() == Vector3::zero) {
        bounds = Bounds(original.front(), Vector3::zero);
        for (const Vector3& v : original)
            bounds.Encapsulate(v);
    }
    extents = bounds.extents;
    return true;
}

Mesh* DeformablePart::DeformedMesh() {
    return Prepare() ? mesh.get() : nullptr;
}

void DeformablePart::DeformAt(const Vector3& point, const Vector3& force) {
    if (!Prepare() || original.empty() || radius <= 0.0f)
        return;
    const float strength = 1.0f - Mathf::Clamp01(EffectiveHardness());
    if (strength <= 0.0f || force == Vector3::zero)
        return;
    const Transform* t = transform();
    const Vector3 scale = EffectiveDeformationScale();
    const float random = Mathf::Clamp01(EffectiveRandomFactor());
    // The push in local axes, scaled per axis.
    Vector3 push = t->InverseTransformDirection(force) * strength;
    push = Vector3::Scale(push, scale);
    const Vector3 lossy = t->lossyScale();
    const Vector3 toLocal(lossy.x != 0.0f ? 1.0f / lossy.x : 0.0f, lossy.y != 0.0f ? 1.0f / lossy.y : 0.0f,
                          lossy.z != 0.0f ? 1.0f / lossy.z : 0.0f);
    push = Vector3::Scale(push, toLocal);

    std::vector<Vector3> vertices = mesh->vertices();
    bool moved = false;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const float distance = Vector3::Distance(t->TransformPoint(vertices[i]), point);
        if (distance >= radius)
            continue;
        const float falloff = 1.0f - distance / radius;
        float weight = falloff * falloff;
        if (random > 0.0f)
            weight *= 1.0f + random * Random::Range(-1.0f, 1.0f);
        Vector3 target = vertices[i] + push * weight;
        // Capped in world metres from where the vertex started.
        const Vector3 offset = Vector3::Scale(target - original[i], lossy);
        if (offset.magnitude() > maxDeformation)
            target = original[i] + Vector3::Scale(offset.normalized() * maxDeformation, toLocal);
        if (target != vertices[i]) {
            vertices[i] = target;
            moved = true;
        }
    }
    if (!moved)
        return;
    mesh->SetVertices(vertices);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    if (updateMeshCollider)
        if (auto* collider = GetComponent<MeshCollider>())
            collider->SetMesh(mesh->vertices(), mesh->triangles());
    UpdateDamage();
    OnDeformed.Invoke(this);
}

void DeformablePart::UpdateDamage() {
    const std::vector<Vector3>& vertices = mesh->vertices();
    const Vector3 lossy = transform()->lossyScale();
    const float worldSize = std::max(Vector3::Scale(extents, lossy).magnitude(), 0.01f);
    float largest = 0.0f;
    double total = 0.0;
    for (size_t i = 0; i < vertices.size() && i < original.size(); ++i) {
        const float d = Vector3::Scale(vertices[i] - original[i], lossy).magnitude();
        largest = std::max(largest, d);
        total += d;
    }
    structuralDamage_ = largest / worldSize;
    averageStructuralDamage_ =
        vertices.empty() ? 0.0f
                         : static_cast<float>(total / static_cast<double>(vertices.size())) / worldSize;
}

void DeformablePart::OnCollisionEnter(const Collision& collision) {
    // Only hits on this part's own colliders (a body's object also hears its children's).
    Vector3 point = Vector3::zero;
    Vector3 normal = Vector3::zero;
    int count = 0;
    for (const ContactPoint& contact : collision.contacts()) {
        const Collider* own = contact.thisCollider();
        if (!own || own->gameObject() != gameObject())
            continue;
        point += contact.point();
        normal += contact.normal();
        ++count;
    }
    if (count == 0 || normal == Vector3::zero)
        return;
    point /= static_cast<float>(count);
    normal = normal.normalized();
    const float speed = std::fabs(Vector3::Dot(collision.relativeVelocity(), normal));
    if (speed < minImpactSpeed)
        return;
    DeformAt(point, normal * (speed * impactScale));
}

}  // namespace engine
