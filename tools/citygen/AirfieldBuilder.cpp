/*
 * Lays out the airfield's scenery and vehicles as separate root objects and returns them in the
 * order they were made. Scenery is put together from parts under a parent that is placed first, so
 * the parts' offsets are local to it, while vehicles are copied from library templates and placed
 * in world coordinates. Each copy is also recorded in instances_ with its template's name, so
 * Build() has to run before Instances() has anything to give. Build() appends to that list without
 * clearing it.
 */
#include "tools/citygen/AirfieldBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/data/ContentLibrary.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshModifierVolume.h"
#include "game/core/services/Layers.h"
#include "game/core/services/Tags.h"
#include "game/core/world/TowerRadar.h"
#include "game/vehicles/aircraft/AccelerationJoystick.h"
#include "game/vehicles/aircraft/AirplaneBordersChecker.h"
#include "tools/citygen/CityLooks.h"
#include "tools/citygen/SceneParts.h"

namespace citygen {

using engine::GameObject;
using engine::Vector3;

std::vector<GameObject*> AirfieldBuilder::Build() {
    std::vector<GameObject*> roots;
    GameObject* lever = MakeChild("AccelerationJoystick", nullptr);
    lever->AddComponent<game::AccelerationJoystick>();
    roots.push_back(lever);

    GameObject* pad = MakeChild("Helipad", nullptr);
    pad->transform()->SetPosition(Helipad);
    // Raising the deck by half its height rests it on the ground: centred at 0.15 and 0.3 high, it
    // runs from 0 to 0.3.
    GameObject* deck =
        looks_.Box("Deck", pad, Vector3(0, DeckHeight / 2, 0), Vector3(HelipadSize, DeckHeight, HelipadSize),
                   Paint::Asphalt, game::Layers::Ground);
    deck->SetTag(game::Tags::HeliGroundCollider);
    looks_.Shape("Mark", pad, "Cube", Vector3(0, DeckHeight + 0.01f, 0), Vector3(1.0f, 0.02f, 6.0f),
                 Paint::Sidewalk);
    roots.push_back(pad);

    // A vehicle whose template doesn't load is left out of both lists, and the rest of the
    // airfield is still built.
    if (const GameObject* original = library_.LoadTemplate("Vehicles/Helicopter")) {
        GameObject* helicopter = engine::Instantiate(original);
        helicopter->SetName("Helicopter");
        // The copy starts at deck height, 0.3, not at the pad's own origin, which is on the ground
        // inside the deck.
        helicopter->transform()->SetPosition(Helipad + Vector3(0, DeckHeight, 0));
        helicopter->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
        roots.push_back(helicopter);
        instances_.emplace_back(helicopter, "Vehicles/Helicopter");
    }
    // The control tower west of the helipad, its radar dish turning on the roof.
    GameObject* tower = MakeChild("Control Tower", nullptr);
    tower->transform()->SetPosition(Helipad + Vector3(-15.0f, 0, 0));
    looks_.Box("Tower", tower, Vector3(0, TowerHeight / 2, 0), Vector3(4.0f, TowerHeight, 4.0f),
               Paint::Building2, 0);
    GameObject* radar = MakeChild("Radar", tower);
    // The dish is centred on this pivot, 12.5 up, and is 0.3 thick, so its underside at 12.35
    // clears the roof at 12.
    radar->transform()->SetLocalPosition(Vector3(0, TowerHeight + 0.5f, 0));
    radar->AddComponent<game::TowerRadar>();
    looks_.Shape("Dish", radar, "Cube", Vector3::zero, Vector3(3.0f, 0.3f, 0.5f), Paint::Sidewalk);
    roots.push_back(tower);

    // The runway along the strip east of the helipad, the player's airplane at its western end facing
    // east, and the border checker that brings a plane flown out of the scene back.
    GameObject* runway = MakeChild("Runway", nullptr);
    runway->transform()->SetPosition(RunwayStart);
    // The strip's middle is half a length east of the parent, so it runs from RunwayStart: x = -15
    // to 175 in the world.
    looks_.Shape("Strip", runway, "Cube", Vector3(RunwayLength / 2, 0.02f, 0),
                 Vector3(RunwayLength, 0.02f, 8.0f), Paint::Asphalt);
    // Centres run from 10 to 170, nine marks in all; 190 fails the test, so no mark hangs over the
    // end.
    for (float x = 10.0f; x < RunwayLength; x += 20.0f)
        looks_.Shape("Mark", runway, "Cube", Vector3(x, 0.04f, 0), Vector3(8.0f, 0.02f, 0.4f),
                     Paint::Sidewalk);
    runway->AddComponent<game::AirplaneBordersChecker>();
    // Nobody walks on the runway: the strip from the sidewalk to the wall is off the walkers' mesh.
    auto* keepOff = MakeChild("Keep Off", runway)->AddComponent<engine::NavMeshModifierVolume>();
    keepOff->center = Vector3(RunwayLength / 2, 0, 0);
    // The margin is shared by both ends: 200 long about the strip's middle, the volume covers x =
    // -20 to 180 and stops short of the helipad's edge at -24.5.
    keepOff->size = Vector3(RunwayLength + RunwayMargin, 2.0f, StripWidth);
    keepOff->area = NotWalkableArea;
    roots.push_back(runway);
    if (const GameObject* original = library_.LoadTemplate("Vehicles/AirfieldAirplane")) {
        GameObject* plane = engine::Instantiate(original);
        plane->SetName("Airplane");
        plane->transform()->SetPosition(RunwayStart + Vector3(6, 0, 0));
        plane->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
        roots.push_back(plane);
        instances_.emplace_back(plane, "Vehicles/AirfieldAirplane");
    }
    // The water-cannon tank parked on the strip west of the control tower.
    if (const GameObject* original = library_.LoadTemplate("Vehicles/WaterTank")) {
        GameObject* tank = engine::Instantiate(original);
        tank->SetName("WaterTank");
        tank->transform()->SetPosition(Helipad + Vector3(-45.0f, 0, 0));
        tank->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
        roots.push_back(tank);
        instances_.emplace_back(tank, "Vehicles/WaterTank");
    }
    (void)plan_;
    return roots;
}

}  // namespace citygen
