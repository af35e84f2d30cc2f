#include "engine/render/Decal.h"

#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void Decal::Describe(TypeBuilder<Decal>& t) {
    Field(t, "material", &Decal::material);
    Field(t, "size", &Decal::size);
}

void Decal::Awake() {
    const float x = size.x * 0.5f;
    const float z = size.y * 0.5f;
    quad = std::make_shared<Mesh>();
    quad->SetVertices(
        {{-x, SurfaceOffset, -z}, {-x, SurfaceOffset, z}, {x, SurfaceOffset, z}, {x, SurfaceOffset, -z}});
    quad->SetNormals({Vector3::up, Vector3::up, Vector3::up, Vector3::up});
    quad->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    quad->SetTriangles({0, 1, 2, 0, 2, 3});
    quad->RecalculateBounds();
    auto* filter = GetComponent<MeshFilter>();
    if (!filter)
        filter = gameObject()->AddComponent<MeshFilter>();
    filter->SetSharedMesh(quad);
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer)
        renderer = gameObject()->AddComponent<MeshRenderer>();
    if (material)
        renderer->SetSharedMaterial(material);
}

void Decal::Project(const Vector3& point, const Vector3& normal) {
    const Vector3 up = normal.sqrMagnitude() > 0.0f ? normal.normalized() : Vector3::up;
    transform()->SetPositionAndRotation(point, Quaternion::FromToRotation(Vector3::up, up));
}

}  // namespace engine
