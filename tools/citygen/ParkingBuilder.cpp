#include "tools/citygen/ParkingBuilder.h"

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/ContentLibrary.h"
#include "engine/math/RandomGenerator.h"
#include "game/ai/spawners/CarSpawnPoint.h"
#include "game/ai/spawners/VehicleSpawner.h"
#include "game/core/settings/PrefabsContainer.h"
#include "game/vehicles/hub/VehiclePrefabsScriptableObject.h"
#include "game/vehicles/parking/EmptyCarSpawner.h"

namespace citygen {
namespace {

using engine::GameObject;
using engine::Vector3;

// A parked car stands on the middle of the sidewalk, well clear of the junctions.
constexpr float CornerClearance = 10.0f;
// The place's free box: a car's size with some room, relative to the point.
const engine::Bounds PlaceBounds(Vector3(0, 0.8f, 0), Vector3(2.0f, 1.5f, 4.5f));
// Behind the player's start, at the curb of the lane beside his sidewalk (the car's middle 1.2 m from the
// curb), so that walks from the start along the sidewalk pass it.
constexpr float StartOffset = 10.0f;
constexpr float CurbOffset = 1.2f;

}  // namespace

void ParkingBuilder::AddServices(GameObject* services) {
    if (auto* container = services->GetComponent<game::PrefabsContainer>()) {
        container->vehiclePrefabs = dynamic_cast<game::VehiclePrefabsScriptableObject*>(
            library_.LoadAsset("Vehicles/VehiclePrefabs"));
        container->vehiclePrefabs2 = dynamic_cast<game::VehiclePrefabsScriptableObject*>(
            library_.LoadAsset("Vehicles/VehiclePrefabsHighQuality"));
    }
    services->AddComponent<game::VehicleSpawner>();
}

void ParkingBuilder::AddPlace(GameObject* parent, const Vector3& position, float yaw, const char* vehicleId) {
    GameObject* o = GameObject::Create("Parking Place " + std::to_string(count_++));
    o->transform()->SetParent(parent->transform(), false);
    o->transform()->SetPosition(position);
    o->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    auto* point = o->AddComponent<game::CarSpawnPoint>();
    point->VehicleID = vehicleId;
    point->Bounds = PlaceBounds;
}

GameObject* ParkingBuilder::Build() {
    GameObject* root = GameObject::Create("Parked Cars");
    auto* spawner = root->AddComponent<game::EmptyCarSpawner>();
    // A fifth of the parked cars are taxis.
    spawner->probability = {{game::CarType::Taxi, 0.2f}, {game::CarType::Common, 1.0f}};

    const float sidewalk = CityPlan::SidewalkWidth / 2;
    const float y = CityPlan::CurbHeight;
    // The sidewalks' sides: the lane beside the west side runs north, beside the east side south, beside the
    // south side west and beside the north side east (traffic keeps to the right).
    auto place = [&](const CityPlan::Block& b, int side, float along) {
        switch (side) {
            case 0:
                AddPlace(root, Vector3(b.minX + sidewalk, y, along), 0.0f);
                break;
            case 1:
                AddPlace(root, Vector3(b.maxX - sidewalk, y, along), 180.0f);
                break;
            case 2:
                AddPlace(root, Vector3(along, y, b.minZ + sidewalk), 270.0f);
                break;
            default:
                AddPlace(root, Vector3(along, y, b.maxZ - sidewalk), 90.0f);
                break;
        }
    };
    const Vector3 start = plan_.playerStart.position;
    // The start is on a block's east sidewalk; the lane beside it runs south.
    AddPlace(root, Vector3(start.x + sidewalk + CurbOffset, 0.0f, start.z - StartOffset), 180.0f);
    const Vector3 police = plan_.policeSpawn.position;
    AddPlace(root, Vector3(police.x + 8.0f, y, police.z), 270.0f, "Police");

    engine::RandomGenerator random(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(plan_.seed) * 7919u + 17u));
    for (const CityPlan::Block& b : plan_.blocks) {
        if (b.park)
            continue;
        const int side = random.Range(0, 4);
        const bool alongZ = side < 2;
        const float from = (alongZ ? b.minZ : b.minX) + CornerClearance;
        const float to = (alongZ ? b.maxZ : b.maxX) - CornerClearance;
        place(b, side, random.Range(from, to));
    }
    return root;
}

}  // namespace citygen
