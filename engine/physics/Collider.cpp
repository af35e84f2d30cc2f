#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Field.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/World.h"

namespace engine {

using physics_internal::WorldOf;

Collider::Collider(const Collider& other)
    : Component(other),
      isTrigger_(other.isTrigger_),
      excludeLayers_(other.excludeLayers_),
      material_(other.material_) {}

Collider::~Collider() {
    if (rec_)
        rec_->world->RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ == value)
        return;
    isTrigger_ = value;
    if (rec_)
        rec_->world->ColliderTriggerChanged(*this);
}

void Collider::SetExcludeLayers(LayerMask layers) {
    if (excludeLayers_.value == layers.value)
        return;
    excludeLayers_ = layers;
    if (rec_)
        rec_->world->ColliderFilterChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (rec_)
        return rec_->body ? rec_->body->rb : nullptr;
    for (const Transform* t = transform(); t; t = t->parent())
        if (Rigidbody* body = t->gameObject()->GetComponent<Rigidbody>())
            return body;
    return nullptr;
}

Bounds Collider::bounds() const {
    if (!rec_)
        return Bounds();
    rec_->world->SyncForQuery();
    return rec_ ? rec_->world->BoundsOf(*rec_) : Bounds();
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    ColliderGeometry g = geometry();
    if (g.kind == ColliderGeometry::Kind::Mesh) {
        Debug::LogWarningFormat("ClosestPoint does not work on the MeshCollider of '{0}'.", name());
        return position;
    }
    const Transform* t = transform();
    Vector3 s = t->lossyScale();
    s = Vector3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
    Vector3 center = t->TransformPoint(g.center);
    Quaternion rotation = t->rotation();
    Vector3 local = Quaternion::Inverse(rotation) * (position - center);
    Vector3 nearest = local;
    switch (g.kind) {
        case ColliderGeometry::Kind::Box: {
            Vector3 half =
                Vector3::Scale(Vector3(std::fabs(g.size.x), std::fabs(g.size.y), std::fabs(g.size.z)), s) *
                0.5f;
            nearest = Vector3::Max(-half, Vector3::Min(half, local));
            break;
        }
        case ColliderGeometry::Kind::Sphere: {
            float r = std::fabs(g.radius) * std::max(s.x, std::max(s.y, s.z));
            if (local.magnitude() > r)
                nearest = local.normalized() * r;
            break;
        }
        case ColliderGeometry::Kind::Capsule: {
            int axis = g.direction;
            float r = std::fabs(g.radius) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            float halfSegment = std::max(0.0f, std::fabs(g.height) * s[axis] * 0.5f - r);
            Vector3 onAxis;
            onAxis[axis] = std::clamp(local[axis], -halfSegment, halfSegment);
            Vector3 away = local - onAxis;
            if (away.magnitude() > r)
                nearest = onAxis + away.normalized() * r;
            break;
        }
        case ColliderGeometry::Kind::Mesh:
            break;
    }
    if (nearest == local)
        return position;
    return center + rotation * nearest;
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
    if (rec_)
        rec_->world->ColliderMaterialChanged(*this);
}

PhysicMaterial& Collider::material() {
    if (!ownsMaterial_) {
        material_ = std::make_shared<PhysicMaterial>(material_ ? *material_ : PhysicMaterial::Default());
        ownsMaterial_ = true;
        if (rec_)
            rec_->world->ColliderMaterialChanged(*this);
    }
    return *material_;
}

void Collider::ShapeChanged() {
    if (rec_)
        rec_->world->ColliderShapeChanged(*this);
}

void Collider::OnEnable() {
    WorldOf(*this).AddCollider(*this);
}

void Collider::OnDisable() {
    if (rec_)
        rec_->world->RemoveCollider(*this);
}

void Collider::OnDestroy() {
    // Ignore pairs name colliders by id; they go with the collider.
    if (Runtime* runtime = Runtime::Current()) {
        auto& pairs = physics_internal::PhysicsSettings::Of(*runtime).ignoredPairs;
        if (pairs.empty())
            return;
        uint32_t id = static_cast<uint32_t>(GetInstanceID());
        std::erase_if(pairs,
                      [id](uint64_t key) { return static_cast<uint32_t>(key) == id || (key >> 32) == id; });
    }
}

void Collider::Describe(TypeBuilder<Collider>& t) {
    Field(t, "isTrigger", &Collider::isTrigger_);
    Field(t, "excludeLayers", &Collider::excludeLayers_);
    Field(t, "material", &Collider::material_);
}

}  // namespace engine
