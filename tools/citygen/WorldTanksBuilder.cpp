/*
 * Makes two spawner roots, one with tank points at the four outermost street crossings and one
 * with mech points where the middle street meets the outer ones. Both come from one function
 * template that fills a spawner's prefab and point lists. A plan with fewer than two streets gets
 * neither.
 */
#include "tools/citygen/WorldTanksBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/data/ContentLibrary.h"
#include "game/ai/spawners/TankSpawnPoint.h"
#include "game/ai/spawners/TankSpawner.h"
#include "tools/citygen/SceneParts.h"

namespace citygen {

using engine::GameObject;
using engine::Vector3;

template <typename Spawner, typename Point>
GameObject* WorldTanksBuilder::MakeSpawner(const char* name, const char* templateName,
                                           const std::vector<Vector3>& points) {
    GameObject* root = MakeChild(name, nullptr);
    auto* spawner = root->AddComponent<Spawner>();
    // If the template does not load, the prefab list stays empty, but the points are still made.
    if (GameObject* vehicle = library_.LoadTemplate(templateName))
        spawner->prefabs.emplace_back(vehicle);
    int i = 0;
    for (const Vector3& at : points) {
        GameObject* o = MakeChild("Point " + std::to_string(++i), root);
        o->transform()->SetPosition(at);
        spawner->points.emplace_back(o->template AddComponent<Point>());
    }
    return root;
}

std::vector<GameObject*> WorldTanksBuilder::Build() {
    const std::vector<float>& s = plan_.streets;
    if (s.size() < 2)
        return {};
    const float lo = s.front();
    const float hi = s.back();
    // Each street value serves as x and as z. With five streets this is index 2, the true middle;
    // with four it is the upper of the two middle ones.
    const float mid = s[s.size() / 2];
    constexpr float y = 0.05f;  // on the carriageway
    return {
        MakeSpawner<game::TankSpawner, game::TankSpawnPoint>(
            "WorldTanks", "Vehicles/WorldTank", {{lo, y, lo}, {hi, y, lo}, {lo, y, hi}, {hi, y, hi}}),
        MakeSpawner<game::MechSpawner, game::MechSpawnPoint>(
            "WorldMechs", "Vehicles/WorldMech", {{mid, y, lo}, {mid, y, hi}, {lo, y, mid}, {hi, y, mid}})};
}

}  // namespace citygen
