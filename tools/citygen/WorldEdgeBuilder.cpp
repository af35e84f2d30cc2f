#include "tools/citygen/WorldEdgeBuilder.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Bounds.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Terrain.h"
#include "game/core/quality/LODGround.h"
#include "game/core/quality/StaticBatching.h"
#include "game/core/quality/qualityTerrain.h"
#include "game/core/services/Layers.h"
#include "game/core/world/SceneBorders.h"
#include "tools/citygen/CityPlan.h"
#include "tools/citygen/SceneParts.h"

namespace citygen {
namespace {

using engine::GameObject;
using engine::Vector3;

}  // namespace

GameObject* WorldEdgeBuilder::Build() {
    GameObject* edge = GameObject::Create("WorldEdge");
    // The navigation mesh ends at the city's edge: nobody walks the outskirts.
    edge->AddComponent<engine::NavMeshModifier>()->ignoreFromBuild = true;
    auto* borders = edge->AddComponent<game::SceneBorders>();
    borders->borders.Bounds =
        engine::Bounds(Vector3(0, BordersHeight / 2 - 50.0f, 0),
                       Vector3(2 * OutskirtsHalfExtent, BordersHeight, 2 * OutskirtsHalfExtent));

    GameObject* cityWall = MakeRing("CityWall", edge, CityPlan::HalfExtent, WallHeight, true);

    // Grass tiles around the city's ground, each no bigger than the city's own blocks of ground so that
    // rays against them stay exact.
    GameObject* outskirts = MakeChild("Outskirts", edge);
    outskirts->AddComponent<engine::Terrain>();
    outskirts->AddComponent<game::qualityTerrain>();
    const float h = OutskirtsHalfExtent;
    int i = 0;
    for (float x = -h; x < h - 1.0f; x += TileSize) {
        for (float z = -h; z < h - 1.0f; z += TileSize) {
            const float cx = x + TileSize / 2, cz = z + TileSize / 2;
            if (std::abs(cx) < CityPlan::HalfExtent && std::abs(cz) < CityPlan::HalfExtent)
                continue;  // the city's own ground
            looks_.Box("Ground " + std::to_string(i++), outskirts, Vector3(cx, -0.5f, cz),
                       Vector3(TileSize, 1.0f, TileSize), Paint::Grass, game::Layers::Ground);
        }
    }
    // Beyond the grass, an unseen wall tall enough to stop a glide.
    MakeRing("OutskirtsWall", edge, h, 60.0f, false);
    // The land to the horizon, drawn only from afar (from high above the outskirts' edge and beyond),
    // just under the grass.
    GameObject* far = looks_.Shape("FarGround", edge, "Cube", Vector3(0, -1.05f, 0),
                                   Vector3(FarGroundSize, 1.0f, FarGroundSize), Paint::Grass);
    far->AddComponent<game::LODGround>();
    // The walls never move; the batching list names them.
    auto* batching = edge->AddComponent<game::StaticBatching>();
    for (int i = 0; i < cityWall->transform()->childCount(); ++i)
        batching->gos.emplace_back(cityWall->transform()->GetChild(i)->gameObject());
    return edge;
}

GameObject* WorldEdgeBuilder::MakeRing(const std::string& name, GameObject* parent, float halfExtent,
                                       float height, bool drawn) {
    GameObject* ring = MakeChild(name, parent);
    const float t = WallThickness;
    const float outer = halfExtent + t / 2;
    const float length = 2 * (halfExtent + t);
    const Vector3 sides[4][2] = {{Vector3(0, height / 2, outer), Vector3(length, height, t)},
                                 {Vector3(0, height / 2, -outer), Vector3(length, height, t)},
                                 {Vector3(outer, height / 2, 0), Vector3(t, height, length)},
                                 {Vector3(-outer, height / 2, 0), Vector3(t, height, length)}};
    const char* names[4] = {"North", "South", "East", "West"};
    for (int s = 0; s < 4; ++s) {
        if (drawn) {
            looks_.Box(names[s], ring, sides[s][0], sides[s][1], Paint::Sidewalk, game::Layers::Default);
            continue;
        }
        GameObject* wall = MakeChild(names[s], ring);
        wall->transform()->SetLocalPosition(sides[s][0]);
        wall->transform()->SetLocalScale(sides[s][1]);
        wall->SetStatic(true);
        wall->AddComponent<engine::BoxCollider>();
    }
    return ring;
}

}  // namespace citygen
