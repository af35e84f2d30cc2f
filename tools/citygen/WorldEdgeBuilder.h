// WorldEdgeBuilder: what lies beyond the city's edge, one root: a wall around the city's ground, the
// outskirts (a grass terrain in tiles around the city, with its quality script, walled at its own edge so
// that nobody walks or glides off the world), the far ground seen only from afar, and the scene borders
// that bound the playable space.
#pragma once

#include "tools/citygen/CityLooks.h"

namespace engine {
class GameObject;
}

namespace citygen {

class WorldEdgeBuilder {
public:
    // The outskirts reach this far from the centre; the scene borders as far horizontally.
    static constexpr float OutskirtsHalfExtent = 600.0f;
    static constexpr float TileSize = 200.0f;
    static constexpr float FarGroundSize = 8000.0f;
    static constexpr float WallHeight = 3.0f;
    static constexpr float WallThickness = 1.0f;
    static constexpr float BordersHeight = 500.0f;

    explicit WorldEdgeBuilder(CityLooks& looks) : looks_(looks) {}

    engine::GameObject* Build();

private:
    // Four walls around the square of the half extent, standing outside it, under one object.
    engine::GameObject* MakeRing(const std::string& name, engine::GameObject* parent, float halfExtent,
                                 float height, bool drawn);

    CityLooks& looks_;
};

}  // namespace citygen
