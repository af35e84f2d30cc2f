// Registers the mesh deformation's component types by name, so that data files can name them.
#pragma once

namespace engine {

void RegisterDeformTypes();

}  // namespace engine
