#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Log.h"
#include "engine/data/Field.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& center) {
    if (center_ == center)
        return;  // an unchanged shape keeps its pairs
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    if (radius_ == radius)
        return;  // an unchanged shape keeps its pairs
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (height_ == height)
        return;  // an unchanged shape keeps its pairs
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    if (direction < 0 || direction > 2) {
        Debug::LogErrorFormat("CapsuleCollider on '{0}': direction {1} is not 0, 1 or 2.", name(), direction);
        return;
    }
    if (direction_ == direction)
        return;
    direction_ = direction;
    ShapeChanged();
}

ColliderGeometry CapsuleCollider::geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Capsule;
    g.center = center_;
    g.radius = radius_;
    g.height = height_;
    g.direction = (direction_ >= 0 && direction_ <= 2) ? direction_ : 1;
    return g;
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& t) {
    t.Base<Collider>();
    Field(t, "center", &CapsuleCollider::center_);
    Field(t, "radius", &CapsuleCollider::radius_);
    Field(t, "height", &CapsuleCollider::height_);
    Field(t, "direction", &CapsuleCollider::direction_);
}

}  // namespace engine
