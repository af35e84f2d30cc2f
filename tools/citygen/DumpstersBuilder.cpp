#include "tools/citygen/DumpstersBuilder.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/data/ContentLibrary.h"
#include "engine/math/RandomGenerator.h"

namespace citygen {
namespace {

using engine::GameObject;
using engine::Vector3;

// A dumpster's middle stands this far inside the sidewalk from the curb, clear of cars that brush it.
constexpr float CurbInset = 1.6f;
// Across the street east of the start, along the lane that runs north: the places of the job's four
// dumpsters, relative to the start, and the dump's bay on the sidewalk just behind the fourth, so that a
// truck that lifted it backs straight in.
constexpr float StartDumpsters[] = {-40.0f, -10.0f, -2.0f, 60.0f};
constexpr float DumpAlong = 48.0f;
constexpr float DumpInset = 1.5f;
// One block in this many has a dumpster for the trucks in traffic.
constexpr int BlockShare = 3;
constexpr float CornerClearance = 12.0f;
constexpr float NearStart = 130.0f;

}  // namespace

void DumpstersBuilder::Place(GameObject* parent, const char* templateName, const Vector3& position,
                             float yaw) {
    const GameObject* prefab = library_.LoadTemplate(templateName);
    if (!prefab)
        return;
    // Vehicles stand at the scene's root: drivers and weapons take a collider's root for its vehicle.
    GameObject* copy =
        parent ? engine::Instantiate(prefab, parent->transform()) : engine::Instantiate(prefab);
    if (!parent)
        vehicles_.push_back(copy);
    copy->transform()->SetPosition(position);
    copy->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    instances_.emplace_back(copy, templateName);
}

GameObject* DumpstersBuilder::Build() {
    GameObject* root = GameObject::Create("Dumpsters");
    const float y = CityPlan::CurbHeight;
    const float inset = CityPlan::SidewalkWidth - CurbInset;
    // The start is on a block's east sidewalk; across the street the curb faces west and the lane beside it
    // runs north.
    const Vector3 start = plan_.playerStart.position;
    const float curb = start.x + CityPlan::SidewalkWidth / 2 + 2 * CityPlan::CarriagewayHalfWidth;
    for (float along : StartDumpsters)
        Place(root, Dumpster, Vector3(curb + CurbInset, y, start.z + along), 270.0f);
    Place(root, Dump, Vector3(curb + DumpInset, y, start.z + DumpAlong), 0.0f);
    // A garbage truck waits on the park's lawn south-west of the start.
    // The fire truck and the ambulance wait on the park's lawn behind the start, facing the street.
    Place(nullptr, FireTruck, Vector3(start.x - 34.0f, 0.17f, start.z - 20.0f), 90.0f);
    Place(nullptr, Ambulance, Vector3(start.x - 44.0f, 0.17f, start.z - 18.0f), 90.0f);
    Place(nullptr, GarbageTruck, Vector3(start.x - 24.5f, 0.17f, start.z - 22.0f), 90.0f);
    // The bus waits on the lawn north of the start, between the trees and the skatepark, facing the street.
    Place(nullptr, Bus, Vector3(start.x - 10.5f, 0.17f, start.z + 16.2f), 90.0f);

    engine::RandomGenerator random(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(plan_.seed) * 104729u + 31u));
    int index = 0;
    for (const CityPlan::Block& b : plan_.blocks) {
        // The blocks around the start keep to the job's dumpsters.
        const Vector3 middle((b.minX + b.maxX) / 2, 0, (b.minZ + b.maxZ) / 2);
        const bool nearStart = Vector3::Distance(middle, Vector3(start.x, 0, start.z)) < NearStart;
        if (b.park || nearStart || index++ % BlockShare != 0)
            continue;
        // The west sidewalk faces west onto a lane that runs north, the east one east onto a lane south.
        const bool west = random.Range(0, 2) == 0;
        const float z = random.Range(b.minZ + CornerClearance, b.maxZ - CornerClearance);
        if (west)
            Place(root, Dumpster, Vector3(b.minX + inset, y, z), 270.0f);
        else
            Place(root, Dumpster, Vector3(b.maxX - inset, y, z), 90.0f);
    }
    return root;
}

}  // namespace citygen
