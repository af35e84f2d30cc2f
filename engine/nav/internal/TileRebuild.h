// The Detour tiles of a mesh made from its heightfield layers, as the tile cache makes carved tiles: a
// mesh read from a file keeps only its layers and gets its tiles this way, so that what Detour walks is
// always what Detour's own builder made (tiles taken from a file could send a query round in circles).
#pragma once

#include <string>

#include "engine/nav/internal/NavMeshDataContents.h"

namespace engine::nav_internal {

// Builds contents.tiles and polygonCount from contents.layers on up to `threads` threads (0: all cores),
// then addresses them (AddressTiles). False, with the reason in problem, when a layer does not build or the
// tiles cannot be addressed.
bool RebuildTiles(NavMeshDataContents& contents, int threads, std::string& problem);

// Sets maxTiles and maxPolysPerTile for the layers and the largest tile. Polygon references are 32 bits:
// tile index, polygon index and at least 10 bits of salt; carving adds polygons to a tile, so the polygon
// index keeps room for four times the baked count when it can. False when they do not fit.
bool AddressTiles(NavMeshDataContents& contents, int mostPolygons);

}  // namespace engine::nav_internal
