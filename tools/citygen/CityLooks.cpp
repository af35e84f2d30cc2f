#include "tools/citygen/CityLooks.h"

#include "engine/core/GameObject.h"
#include "engine/data/ContentLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace citygen {
namespace {

const char* const kPaintNames[] = {"Asphalt",   "Sidewalk",  "Grass",     "Trunk",
                                   "Leaves",    "Building0", "Building1", "Building2",
                                   "Building3", "Building4", "Building5"};

}  // namespace

std::shared_ptr<engine::Mesh> CityLooks::Shape(const std::string& builtin) {
    return library_.Shared<engine::Mesh>("builtin:" + builtin,
                                         [&builtin] { return engine::Mesh::CreateBuiltin(builtin); });
}

std::shared_ptr<engine::Material> CityLooks::Material(Paint paint) {
    auto& material = materials_[paint];
    if (!material)
        material = std::dynamic_pointer_cast<engine::Material>(
            library_.LoadSharedAsset(std::string("Materials/City/") + kPaintNames[static_cast<int>(paint)]));
    return material;
}

engine::GameObject* CityLooks::Box(const std::string& name, engine::GameObject* parent,
                                   const engine::Vector3& center, const engine::Vector3& size, Paint paint,
                                   int layer) {
    engine::GameObject* box = Shape(name, parent, "Cube", center, size, paint);
    box->SetLayer(layer);
    box->SetStatic(true);
    box->AddComponent<engine::BoxCollider>();
    return box;
}

engine::GameObject* CityLooks::Shape(const std::string& name, engine::GameObject* parent,
                                     const std::string& builtin, const engine::Vector3& position,
                                     const engine::Vector3& scale, Paint paint) {
    engine::GameObject* o = engine::GameObject::Create(name);
    if (parent)
        o->transform()->SetParent(parent->transform(), false);
    o->transform()->SetLocalPosition(position);
    o->transform()->SetLocalScale(scale);
    o->AddComponent<engine::MeshFilter>()->SetSharedMesh(Shape(builtin));
    o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Material(paint));
    return o;
}

}  // namespace citygen
