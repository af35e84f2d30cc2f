/*
 * Lays out the airplane shop in the city's south-west corner: a hangar, a counter, a taxiway
 * running north and a spawner with its points. All of them share the line given by StripX, so
 * moving that line moves everything together. Build takes the counter's place and the spawn points
 * from the same functions that callers can ask, which keeps the answers in step with the scene.
 * The airfield's objects must exist beforehand, because Build moves the airplanes among them under
 * the spawner.
 */
#include "tools/citygen/HangarBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/data/ContentLibrary.h"
#include "engine/math/Quaternion.h"
#include "game/ai/spawners/AirplaneSpawner.h"
#include "game/ai/spawners/SpawnPoint.h"
#include "game/core/services/Tags.h"
#include "game/gameplay/interaction/GameplayEffect.h"
#include "game/ui/hangar/AirplaneShoppingZone.h"
#include "game/vehicles/aircraft/AirplaneController.h"
#include "tools/citygen/CityLooks.h"
#include "tools/citygen/SceneParts.h"

namespace citygen {

using engine::GameObject;
using engine::Vector3;

namespace {

// The western strip's middle line.
float StripX() {
    return -(CityPlan::HalfExtent - 8.0f);
}

}  // namespace

// The hangar's centre is 5 m from the southern edge and its northern face at 9 m, so the counter
// at 11 m stands 2 m in front of it. The plan is not read; CityPlan's constants decide.
Vector3 HangarBuilder::CounterPosition(const CityPlan&) {
    return {StripX(), CityPlan::CurbHeight, -CityPlan::HalfExtent + 11.0f};
}

std::vector<Vector3> HangarBuilder::SpawnPoints(const CityPlan&) {
    return {{StripX(), CityPlan::CurbHeight, -130.0f}, {StripX(), CityPlan::CurbHeight, -160.0f}};
}

std::vector<GameObject*> HangarBuilder::Build(const std::vector<GameObject*>& airfield) {
    std::vector<GameObject*> roots;
    const float h = CityPlan::HalfExtent;

    // The hangar against the city wall in the corner, its counter in front of its northern face.
    GameObject* hangar = MakeChild("Hangar", nullptr);
    hangar->transform()->SetPosition({StripX(), CityPlan::CurbHeight, -h + 5.0f});
    looks_.Box("Building", hangar, Vector3(0, 3.0f, 0), Vector3(14.0f, 6.0f, 8.0f), Paint::Building3, 0);
    // The panel spans z 4.00 to 4.02, just proud of the building's face at 4.0, so the two
    // surfaces do not flicker.
    looks_.Shape("Door", hangar, "Cube", Vector3(0, 2.0f, 4.01f), Vector3(8.0f, 4.0f, 0.02f),
                 Paint::Sidewalk);
    // A root of its own, since CounterPosition gives a scene position rather than an offset from
    // the hangar.
    GameObject* counter = MakeChild("Counter", nullptr);
    counter->transform()->SetPosition(CounterPosition(plan_));
    counter->SetTag(game::Tags::Interaction);
    looks_.Box("Desk", counter, Vector3(0, 0.55f, 0), Vector3(3.0f, 1.1f, 0.8f), Paint::Building1, 0);
    auto* shop = counter->AddComponent<game::AirplaneShoppingZone>();
    // Without the marker template the shop is still made, just with no effect assigned here.
    if (GameObject* marker = library_.LoadTemplate("Effects/ObjectiveMarker"))
        shop->effectPrefab = marker->GetComponent<game::GameplayEffect>();
    roots.push_back(hangar);
    roots.push_back(counter);

    // The taxiway north along the western strip, where the bought airplanes stand facing north.
    GameObject* taxiway = MakeChild("Taxiway", nullptr);
    taxiway->transform()->SetPosition({StripX(), CityPlan::CurbHeight, 0});
    // With its centre at -2 the strip runs from 12 m inside the southern edge to 16 m inside the
    // northern one.
    looks_.Shape("Strip", taxiway, "Cube", Vector3(0, 0.01f, -2.0f), Vector3(8.0f, 0.02f, 2 * h - 28.0f),
                 Paint::Asphalt);
    // Marks 8 m long every 20 m leave gaps of 12 m. Stopping before h - 20 keeps the last mark's
    // end, 4 m past its centre, on the strip.
    for (float z = -170.0f; z < h - 20.0f; z += 20.0f)
        looks_.Shape("Mark", taxiway, "Cube", Vector3(0, 0.03f, z), Vector3(0.4f, 0.02f, 8.0f),
                     Paint::Sidewalk);
    roots.push_back(taxiway);

    GameObject* spawnerObject = MakeChild("AirplaneSpawner", nullptr);
    spawnerObject->AddComponent<game::AirplaneSpawner>();
    int i = 0;
    for (const Vector3& at : SpawnPoints(plan_)) {
        GameObject* point = MakeChild("Spawn Point " + std::to_string(++i), spawnerObject);
        point->transform()->SetPosition(at);
        point->AddComponent<game::SpawnPoint>();
    }
    // The airfield's airplanes are docked: the spawner takes them when the scene starts.
    for (GameObject* o : airfield)
        if (o->GetComponent<game::AirplaneController>())
            o->transform()->SetParent(spawnerObject->transform());
    // The airplanes come along as the spawner's children and are not listed as roots here;
    // airfield objects without an AirplaneController keep their parent.
    roots.push_back(spawnerObject);
    return roots;
}

}  // namespace citygen
