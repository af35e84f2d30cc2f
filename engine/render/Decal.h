// Decal: a mark projected onto a surface (a burn, a scorch). Its object's up axis is the surface normal; it
// draws its material on a flat quad of `size` lying just above the surface, through a mesh filter and a
// renderer of its own object (added when missing).
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

namespace engine {

class Mesh;

class Decal : public Behaviour {
public:
    // How far above the surface the quad lies, so it does not flicker against it.
    static constexpr float SurfaceOffset = 0.01f;

    std::shared_ptr<Material> material;
    Vector2 size{1.0f, 1.0f};

    // Puts the decal on the surface at `point` whose normal is `normal`.
    void Project(const Vector3& point, const Vector3& normal);

    void Awake() override;

    static void Describe(TypeBuilder<Decal>& t);

private:
    std::shared_ptr<Mesh> quad;
};

}  // namespace engine
