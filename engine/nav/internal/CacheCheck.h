// Checks of a baked mesh read from a file. Detour takes layers as they are: it reads their sizes from their
// headers and indexes the data by them without looking at its length. A cache file is outside input, so
// the grid and every layer are checked against the data first (the tiles are then built from the layers,
// TileRebuild.h).
#pragma once

#include "engine/nav/internal/NavMeshDataContents.h"

namespace engine::nav_internal {

// Why the contents cannot be handed to Detour (a short phrase for the log), or nullptr when the grid and
// every layer are consistent with the data.
const char* ContentsProblem(const NavMeshDataContents& contents);

}  // namespace engine::nav_internal
