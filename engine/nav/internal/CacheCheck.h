// Checks of a baked mesh read from a file. Detour takes tiles and layers as they are: it reads their
// counts from their headers and indexes the data by them without looking at its size. A cache file is
// outside input, so everything Detour will index by is checked against the data first.
#pragma once

#include "engine/nav/internal/NavMeshDataContents.h"

namespace engine::nav_internal {

// Why the contents cannot be handed to Detour (a short phrase for the log), or nullptr when every grid
// value, layer and tile is consistent with the data.
const char* ContentsProblem(const NavMeshDataContents& contents);

}  // namespace engine::nav_internal
