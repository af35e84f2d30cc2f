#include "engine/physics/SphereCollider.h"

#include "engine/data/Field.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& center) {
    if (center_ == center)
        return;  // an unchanged shape keeps its pairs
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    if (radius_ == radius)
        return;  // an unchanged shape keeps its pairs
    radius_ = radius;
    ShapeChanged();
}

ColliderGeometry SphereCollider::geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Sphere;
    g.center = center_;
    g.radius = radius_;
    return g;
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& t) {
    t.Base<Collider>();
    Field(t, "center", &SphereCollider::center_);
    Field(t, "radius", &SphereCollider::radius_);
}

}  // namespace engine
