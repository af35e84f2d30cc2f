// CityLooks: the shapes and colours the city is drawn with, and the boxes it is built of: a box is the
// built-in unit cube scaled to its size, drawn in one of the city's materials
// (content/Resources/Materials/City) and made solid by a box collider of the same size.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class ContentLibrary;
class GameObject;
class Material;
class Mesh;
}  // namespace engine

namespace citygen {

enum class Paint {
    Asphalt,
    Sidewalk,
    Grass,
    Trunk,
    Leaves,
    Building0,
    Building1,
    Building2,
    Building3,
    Building4,
    Building5
};

class CityLooks {
public:
    explicit CityLooks(engine::ContentLibrary& library) : library_(library) {}

    // "Cube", "Sphere", ...: the content library's built-in mesh, so that files name it.
    std::shared_ptr<engine::Mesh> Shape(const std::string& builtin);
    // The material asset of the paint; nothing, with the library's error, when its file is missing.
    std::shared_ptr<engine::Material> Material(Paint paint);

    // A static box: drawn, solid, on the layer.
    engine::GameObject* Box(const std::string& name, engine::GameObject* parent,
                            const engine::Vector3& center, const engine::Vector3& size, Paint paint,
                            int layer);
    // A drawn shape without a collider (not static: the navigation mesh leaves it out).
    engine::GameObject* Shape(const std::string& name, engine::GameObject* parent, const std::string& builtin,
                              const engine::Vector3& position, const engine::Vector3& scale, Paint paint);

private:
    engine::ContentLibrary& library_;
    std::map<Paint, std::shared_ptr<engine::Material>> materials_;
};

}  // namespace citygen
