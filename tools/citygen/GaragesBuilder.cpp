/*
 * Builds two numbered sheds on the park block, one by its south edge and one by its north edge.
 * Build asks ClearSpot for a place free of trees and hands it to MakeGarage with the yaw that
 * turns the door to that edge. MakeGarage lays out walls, door, triggers and spawn point in the
 * shed's local space, so one layout serves both directions. The door has to be made before the
 * zone that refers to it, and the spawn point before the manager.
 */
#include "tools/citygen/GaragesBuilder.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/ContentLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/services/Layers.h"
#include "game/gameplay/garages/GarageControlZone.h"
#include "game/gameplay/garages/GarageDoors.h"
#include "game/gameplay/garages/GarageInterior.h"
#include "game/gameplay/garages/GarageManager.h"
#include "tools/citygen/SceneParts.h"

namespace citygen {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float Width = 6.4f;   // outside, across the door
constexpr float Depth = 7.0f;   // outside, from the door to the back wall
constexpr float Height = 3.4f;  // to the roof
constexpr float Wall = 0.2f;

GameObject* Trigger(const std::string& name, GameObject* parent, const Vector3& at, const Vector3& size) {
    GameObject* o = MakeChild(name, parent);
    o->transform()->SetLocalPosition(at);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    return o;
}

}  // namespace

GameObject* GaragesBuilder::Build() {
    GameObject* root = MakeChild("Garages", nullptr);
    // The edge and the yaw belong together: false picks the south edge and 180 turns local +z, the
    // door's side, to the south.
    MakeGarage(root, 0, ClearSpot(false), 180.0f);
    MakeGarage(root, 1, ClearSpot(true), 0.0f);
    return root;
}

Vector3 GaragesBuilder::ClearSpot(bool north) const {
    const CityPlan::Block* park = nullptr;
    for (const auto& b : plan_.blocks)
        if (b.park)
            park = &b;
    // Half the depth plus 0.5 puts the door's side half a metre further in than one sidewalk width
    // from the block's edge.
    const float inset = CityPlan::SidewalkWidth + Depth / 2 + 0.5f;
    const float z = north ? park->maxZ - inset : park->minZ + inset;
    // From the west end eastward, the first place with no tree within reach of the shed.
    for (float x = park->minX + 10.0f; x < park->maxX - 10.0f; x += 1.0f) {
        // A tree rules a place out only when it is near on both axes. The limits are the full
        // width and depth measured from the centre, so a tree level with the shed must be 6.4 m
        // away sideways, 3.2 m beyond the wall.
        bool clear = true;
        for (const auto& tree : park->trees)
            if (std::abs(tree.position.x - x) < Width && std::abs(tree.position.z - z) < Depth)
                clear = false;
        if (clear)
            return Vector3(x, CityPlan::CurbHeight + 0.02f, z);
    }
    // When every place tried has a tree in reach, the west end is taken regardless.
    return Vector3(park->minX + 10.0f, CityPlan::CurbHeight + 0.02f, z);
}

void GaragesBuilder::MakeGarage(GameObject* parent, int number, const Vector3& at, float yaw) {
    GameObject* o = MakeChild("Garage " + std::to_string(number), parent);
    o->transform()->SetPosition(at);
    o->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    // Local +z is the way the door faces; the back wall lies toward -z.
    const float halfW = Width / 2, halfD = Depth / 2;
    // Wall centres sit half a thickness inward, which keeps the outer faces at 3.2 m either side
    // of the middle.
    looks_.Box("WallLeft", o, {-halfW + Wall / 2, Height / 2, 0}, {Wall, Height, Depth}, Paint::Building3,
               game::Layers::Default);
    looks_.Box("WallRight", o, {halfW - Wall / 2, Height / 2, 0}, {Wall, Height, Depth}, Paint::Building3,
               game::Layers::Default);
    looks_.Box("WallBack", o, {0, Height / 2, -halfD + Wall / 2}, {Width, Height, Wall}, Paint::Building3,
               game::Layers::Default);
    looks_.Box("Roof", o, {0, Height + Wall / 2, 0}, {Width, Wall, Depth}, Paint::Building4,
               game::Layers::Default);

    // The door slides up above the roof to open.
    const float doorHeight = Height - 0.2f;
    // The door is 6.0 m wide, exactly the gap between the side walls, and 3.2 m high.
    GameObject* door = looks_.Shape("Door", o, "Cube", {0, doorHeight / 2, halfD - Wall / 2},
                                    {Width - 2 * Wall, doorHeight, 0.15f}, Paint::Building1);
    door->AddComponent<engine::BoxCollider>();
    // Kinematic, so that gravity and collisions do not push the door out of its frame.
    door->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* doors = door->AddComponent<game::GarageDoors>();
    doors->speed = 1.5f;
    // The marker hangs on the garage, not on the door, so it stays put while the door moves. Its
    // centre is one door height up, 4.8 m against 1.6 m, which lifts the lower edge to 3.2 m.
    GameObject* opened = MakeChild("DoorOpened", o);
    opened->transform()->SetLocalPosition({0, doorHeight / 2 + doorHeight, halfD - Wall / 2});
    doors->openedPostionTransform = opened->transform();

    // Reaches from the back wall's inner face at z -3.3 to 2.9, short of the door, and stays 0.1 m
    // off each side wall.
    Trigger("Interior", o, {0, 1.5f, -0.2f}, {Width - 2 * Wall - 0.2f, 3.0f, Depth - 0.8f})
        ->AddComponent<game::GarageInterior>();
    // Covers z 4.0 to 8.0, starting half a metre outside the shed, so it never overlaps the
    // interior.
    Trigger("DoorZone", o, {0, 1.5f, halfD + 2.5f}, {Width, 3.0f, 4.0f})
        ->AddComponent<game::GarageControlZone>()
        ->doors = doors;
    GameObject* spawn = MakeChild("VehicleSpawnPosition", o);
    spawn->transform()->SetLocalPosition({0, 0.3f, -0.3f});

    auto* manager = o->AddComponent<game::GarageManager>();
    manager->garageNum = number;
    manager->vehicleSpawnPosition = spawn->transform();
}

}  // namespace citygen
