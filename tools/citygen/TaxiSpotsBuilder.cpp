/*
 * Makes a root that carries the spots' service, gives each block of the plan one spot at the curb
 * of a drawn side, and last adds one beside the hospital's marker, which the service also gets by
 * reference. Each spot carries its waiting place and a hidden ring as children. The draws are
 * seeded from the plan, so the same plan gives the same spots.
 */
#include "tools/citygen/TaxiSpotsBuilder.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/data/ContentLibrary.h"
#include "engine/math/RandomGenerator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/traffic/jobs/TaxiSpot.h"
#include "game/traffic/jobs/TaxiSpots.h"
#include "tools/citygen/CityLooks.h"
#include "tools/citygen/SceneParts.h"

namespace citygen {
namespace {

using engine::GameObject;
using engine::Vector3;

// Kept free at both ends of a side, so a side has to be longer than 24 for the drawn range to stay
// in order.
constexpr float CornerClearance = 12.0f;
// The customer waits this far inside the sidewalk from the curb, the ring lies at the curb.
constexpr float WaitInset = 1.8f;
constexpr float RingInset = 0.6f;

}  // namespace

GameObject* TaxiSpotsBuilder::Spot(GameObject* parent, const std::string& name, const Vector3& at,
                                   float yaw) {
    // `at` is at the curb; the spot faces the road.
    GameObject* o = MakeChild(name, parent);
    o->transform()->SetPosition(at);
    o->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    auto* spot = o->AddComponent<game::TaxiSpot>();
    GameObject* wait = MakeChild("Waiter", o);
    // Local -z leads away from the road, into the sidewalk: on a west side, with yaw 270, the
    // customer waits at minX + 1.8.
    wait->transform()->SetLocalPosition({0, 0, -WaitInset});
    spot->waiterSpawnPosition = wait->transform();
    GameObject* ring = MakeChild("Marker", o);
    ring->transform()->SetLocalPosition({0, 0.03f, -RingInset});
    ring->transform()->SetLocalScale({3, 0.02f, 3});
    ring->AddComponent<engine::MeshFilter>()->SetSharedMesh(looks_.Shape("Cylinder"));
    ring->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        std::dynamic_pointer_cast<engine::Material>(library_.LoadSharedAsset("Materials/Looks/Marker")));
    // Hidden from the start; the spot keeps the reference below so that the ring can be switched
    // on later.
    ring->SetActive(false);
    spot->spotObject = ring;
    return o;
}

GameObject* TaxiSpotsBuilder::Build() {
    GameObject* root = MakeChild("TaxiSpots", nullptr);
    auto* spots = root->AddComponent<game::TaxiSpots>();
    const float y = CityPlan::CurbHeight;
    // The product is taken unsigned because a large seed then wraps round, where a signed overflow
    // would be undefined.
    engine::RandomGenerator random(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(plan_.seed) * 6151u + 7u));
    int i = 0;
    for (const CityPlan::Block& b : plan_.blocks) {
        // Two draws per block, the side and then the place along it: adding, dropping or swapping
        // one moves the spots of the blocks after it.
        const int side = random.Range(0, 4);
        const bool alongZ = side < 2;
        const float along = random.Range((alongZ ? b.minZ : b.minX) + CornerClearance,
                                         (alongZ ? b.maxZ : b.maxX) - CornerClearance);
        const std::string name = "Spot " + std::to_string(i++);
        // Facing the road: west side faces west, east side east, south side south, north side north.
        switch (side) {
            case 0:
                Spot(root, name, Vector3(b.minX, y, along), 270.0f);
                break;
            case 1:
                Spot(root, name, Vector3(b.maxX, y, along), 90.0f);
                break;
            case 2:
                Spot(root, name, Vector3(along, y, b.minZ), 180.0f);
                break;
            default:
                Spot(root, name, Vector3(along, y, b.maxZ), 0.0f);
                break;
        }
    }
    // The hospital's spot at the curb beside its marker (on a block's west sidewalk).
    const Vector3 hospital = plan_.hospitalSpawn.position;
    // Half a sidewalk west of the marker is the curb only while the marker stands in the
    // sidewalk's middle.
    GameObject* h =
        Spot(root, "Hospital", Vector3(hospital.x - CityPlan::SidewalkWidth / 2, y, hospital.z), 270.0f);
    spots->hospitalSpot = h->GetComponent<game::TaxiSpot>();
    return root;
}

}  // namespace citygen
