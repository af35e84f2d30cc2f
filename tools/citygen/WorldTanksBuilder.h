// WorldTanksBuilder: the world points of the tanks and mechs the player may take. The tank points stand on
// the four corner junctions of the street grid, the mech points in the middle of its four edges; their
// spawners keep two of each active, and an active point makes its vehicle once the player comes near.
#pragma once

#include <vector>

#include "tools/citygen/CityPlan.h"

namespace engine {
class ContentLibrary;
class GameObject;
}  // namespace engine

namespace citygen {

class WorldTanksBuilder {
public:
    WorldTanksBuilder(const CityPlan& plan, engine::ContentLibrary& library)
        : plan_(plan), library_(library) {}

    // Two roots: "WorldTanks" and "WorldMechs".
    std::vector<engine::GameObject*> Build();

private:
    template <typename Spawner, typename Point>
    engine::GameObject* MakeSpawner(const char* name, const char* templateName,
                                    const std::vector<engine::Vector3>& points);

    const CityPlan& plan_;
    engine::ContentLibrary& library_;
};

}  // namespace citygen
