// Collider: the base of the shapes that take part in physics. A collider belongs to the nearest Rigidbody
// on its object or above it (colliders of one body form a compound shape); without one it is static.
// A trigger reports overlaps instead of colliding.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ProjectSettings.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class Rigidbody;

namespace physics_internal {
struct ColliderRec;
class World;
}  // namespace physics_internal

// The shape a collider describes, in its object's local space (before scale).
struct ColliderGeometry {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 size = Vector3::one;                     // box: full edge lengths
    float radius = 0.5f;                             // sphere, capsule
    float height = 2.0f;                             // capsule: end to end, caps included
    int direction = 1;                               // capsule axis: 0 x, 1 y, 2 z
    const std::vector<Vector3>* vertices = nullptr;  // mesh
    const std::vector<int>* triangles = nullptr;     // mesh: three vertex indices per triangle
};

class Collider : public Component {
public:
    Collider() = default;
    // A copy keeps the settings, not the registration.
    Collider(const Collider& other);
    ~Collider() override;

    bool HasEnabledSwitch() const override { return true; }
    bool enabled() const { return enabledFlag(); }
    void SetEnabled(bool enabled) { SetEnabledFlag(enabled); }

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);

    // Layers this collider never touches or overlaps, whatever the collision matrix says (queries do not
    // look at it). A change re-registers the collider: its pairs end without callbacks.
    LayerMask excludeLayers() const { return excludeLayers_; }
    void SetExcludeLayers(LayerMask layers);

    // The nearest Rigidbody on this object or above it; empty for a static collider.
    Rigidbody* attachedRigidbody() const;
    // The world box around the shape; empty (zero size at the origin) while the collider is disabled.
    Bounds bounds() const;
    // The point of the shape nearest to position (position itself when inside). Mesh colliders answer
    // the position with a warning.
    Vector3 ClosestPoint(const Vector3& position) const;
    Vector3 ClosestPointOnBounds(const Vector3& position) const { return bounds().ClosestPoint(position); }

    // The material, shared with whoever else holds it; empty means the default material.
    const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material);
    // This collider's own material: a copy of the shared one made on first use.
    PhysicMaterial& material();
    void SetMaterial(std::shared_ptr<PhysicMaterial> material) { SetSharedMaterial(std::move(material)); }
    // The material contacts use (the default one when none is set).
    const PhysicMaterial& effectiveMaterial() const {
        return material_ ? *material_ : PhysicMaterial::Default();
    }

    virtual ColliderGeometry geometry() const = 0;

    static void Describe(TypeBuilder<Collider>& t);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Subclasses call this after a change of their shape.
    void ShapeChanged();

private:
    friend class physics_internal::World;

    bool isTrigger_ = false;
    LayerMask excludeLayers_;
    std::shared_ptr<PhysicMaterial> material_;

    // Runtime state
    bool ownsMaterial_ = false;
    physics_internal::ColliderRec* rec_ = nullptr;
};

}  // namespace engine
