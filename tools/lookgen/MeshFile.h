// MeshFile: a mesh as an asset file of the data format ({"type": "engine::Mesh", "fields": {...}}), so that
// renderers in content name it ({"asset": "Meshes/Figures/Human"}).
#pragma once

#include <string>

namespace engine {
class Mesh;
}

namespace lookgen {

std::string MeshFileText(const engine::Mesh& mesh);

}  // namespace lookgen
