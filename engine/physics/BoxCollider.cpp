#include "engine/physics/BoxCollider.h"

#include "engine/data/Field.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& center) {
    if (center_ == center)
        return;  // an unchanged shape keeps its pairs
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    if (size_ == size)
        return;  // an unchanged shape keeps its pairs
    size_ = size;
    ShapeChanged();
}

ColliderGeometry BoxCollider::geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Box;
    g.center = center_;
    g.size = size_;
    return g;
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
    t.Base<Collider>();
    Field(t, "center", &BoxCollider::center_);
    Field(t, "size", &BoxCollider::size_);
}

}  // namespace engine
