#include "tools/citygen/StreetLampsBuilder.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/data/ContentLibrary.h"

namespace citygen {
namespace {

using engine::GameObject;
using engine::Vector3;

// Along a side, the lamps stand at its middle and this far either way of it: clear of the corners, where
// turning cars cut in.
constexpr float SideSpacing = 16.0f;
// No street lamp this near the start: the playtests' first runs, rides and rope throws begin there.
constexpr float StartClearance = 45.0f;
// Nor along the street beside the start this far either way of it: the first drives go down it, and a car
// that strays onto the curb would meet them.
constexpr float StartStreetClearance = 130.0f;
// No street lamp this near (across the ground) another object: dumpsters, doors, spots, parked things.
constexpr float ObjectClearance = 3.0f;
// Objects this far below the ground are pools waiting out of sight.
constexpr float PoolDepth = -50.0f;
// The old lamps along the park's north sidewalk, west of the start (relative to its x), short of the north
// garage's door.
constexpr float OldLampsWest[] = {-10.0f, -17.0f, -24.0f, -31.0f};

// Every placed position below the object, the city's own slabs and the road network aside.
void Gather(const GameObject* o, std::vector<Vector3>& out) {
    const Vector3 at = o->transform()->position();
    if (at.y > PoolDepth)
        out.push_back(at);
    for (const engine::Transform* child : o->transform()->children())
        Gather(child->gameObject(), out);
}

bool Clear(const Vector3& at, const std::vector<Vector3>& taken) {
    for (const Vector3& other : taken) {
        const float dx = other.x - at.x, dz = other.z - at.z;
        if (dx * dx + dz * dz < ObjectClearance * ObjectClearance)
            return false;
    }
    return true;
}

}  // namespace

void StreetLampsBuilder::Place(GameObject* parent, const char* templateName, const std::string& name,
                               const Vector3& position) {
    const GameObject* prefab = library_.LoadTemplate(templateName);
    if (!prefab)
        return;
    GameObject* copy = engine::Instantiate(prefab, parent->transform());
    copy->SetName(name);
    copy->transform()->SetPosition(position);
    instances_.emplace_back(copy, templateName);
}

GameObject* StreetLampsBuilder::BuildOldLamps() {
    GameObject* root = GameObject::Create("OldLamps");
    const CityPlan::Block* park = nullptr;
    for (const CityPlan::Block& b : plan_.blocks)
        if (b.park)
            park = &b;
    if (!park)
        return root;
    const float z = park->maxZ - CurbInset;
    int i = 0;
    for (float west : OldLampsWest)
        Place(root, OldLamp, "OldLamp " + std::to_string(i++),
              Vector3(plan_.playerStart.position.x + west, CityPlan::CurbHeight, z));
    return root;
}

GameObject* StreetLampsBuilder::BuildStreetLamps(const std::vector<GameObject*>& roots) {
    std::vector<Vector3> taken;
    for (const GameObject* o : roots)
        if (o->name() != "City" && o->name() != "Roads" && o->name() != "Navigation")
            Gather(o, taken);
    GameObject* root = GameObject::Create("StreetLamps");
    const Vector3 start = plan_.playerStart.position;
    // The start is on a sidewalk; the street's centre line lies across the rest of it and half the road.
    const float startStreet = start.x + CityPlan::SidewalkWidth / 2 + CityPlan::CarriagewayHalfWidth;
    const float y = CityPlan::CurbHeight;
    int i = 0;
    auto lamp = [&](float x, float z) {
        const Vector3 at(x, y, z);
        const bool besideStartStreet =
            std::abs(x - startStreet) < CityPlan::CarriagewayHalfWidth + CityPlan::SidewalkWidth &&
            std::abs(z - start.z) < StartStreetClearance;
        if (Vector3::Distance(Vector3(start.x, y, start.z), at) < StartClearance || besideStartStreet ||
            !Clear(at, taken))
            return;
        Place(root, Lamp, "Lamp " + std::to_string(i++), at);
        taken.push_back(at);
    };
    for (const CityPlan::Block& b : plan_.blocks) {
        const float midX = (b.minX + b.maxX) / 2, midZ = (b.minZ + b.maxZ) / 2;
        for (float along : {-SideSpacing, 0.0f, SideSpacing}) {
            lamp(b.minX + CurbInset, midZ + along);
            lamp(b.maxX - CurbInset, midZ + along);
            lamp(midX + along, b.minZ + CurbInset);
            lamp(midX + along, b.maxZ - CurbInset);
        }
    }
    return root;
}

}  // namespace citygen
