// The pick-ups' and the marker's looks: bright emblems turning half a metre up, and a see-through column of
// light under a turning arrow.
#include "tools/lookgen/Looks.h"
#include "tools/lookgen/Parts.h"

namespace lookgen {
namespace {

using engine::Vector3;

// How fast the pick-ups' emblems and the marker's arrow turn, in degrees per second: enough to catch the eye.
constexpr float Spin = 90.0f;

// A pick-up's look: its emblem half a metre up, turning on its pivot.
LookNode Pickup(const std::string& name, const std::vector<LookNode>& emblem) {
    LookNode root;
    root.name = name;
    LookNode& pivot = root.Add(Pivot("Emblem", {0, 0.5f, 0}));
    pivot.spin = Spin;
    for (const LookNode& part : emblem)
        pivot.Add(part);
    return root;
}

}  // namespace

std::vector<NamedLook> PickupAndMarkerLooks() {
    std::vector<NamedLook> looks;
    looks.emplace_back(
        "Pickups/Health",
        Pickup("Health", {Block("Box", Vector3::zero, {0.5f, 0.5f, 0.5f}, "White"),
                          Block("Cross H", Vector3::zero, {0.36f, 0.12f, 0.52f}, "HealthRed"),
                          Block("Cross V", Vector3::zero, {0.12f, 0.36f, 0.52f}, "HealthRed")}));
    looks.emplace_back(
        "Pickups/Armor",
        Pickup("Armor", {Block("Vest", {0, -0.02f, 0}, {0.5f, 0.46f, 0.2f}, "ArmorBlue"),
                         Block("Strap L", {-0.16f, 0.27f, 0}, {0.12f, 0.12f, 0.2f}, "ArmorBlue"),
                         Block("Strap R", {0.16f, 0.27f, 0}, {0.12f, 0.12f, 0.2f}, "ArmorBlue"),
                         Block("Plate", {0, 0, 0.11f}, {0.3f, 0.26f, 0.03f}, "Silver")}));
    looks.emplace_back("Pickups/Money",
                       Pickup("Money", {Block("Stack", Vector3::zero, {0.5f, 0.2f, 0.26f}, "MoneyGreen"),
                                        Block("Band", Vector3::zero, {0.1f, 0.21f, 0.27f}, "White")}));
    looks.emplace_back("Pickups/Ammo",
                       Pickup("Ammo", {Block("Box", Vector3::zero, {0.46f, 0.3f, 0.3f}, "Olive"),
                                       Block("Band", Vector3::zero, {0.47f, 0.1f, 0.31f}, "AmmoYellow")}));
    looks.emplace_back("Pickups/Gun",
                       Pickup("Gun", {Block("Body", Vector3::zero, {0.08f, 0.14f, 0.4f}, "Black"),
                                      Block("Barrel", {0, 0.03f, 0.33f}, {0.05f, 0.05f, 0.3f}, "Grey"),
                                      Block("Grip", {0, -0.14f, -0.1f}, {0.07f, 0.2f, 0.09f}, "Brown")}));
    {
        // A column of light where a job or a quest waits, with an arrow pointing down at it.
        LookNode marker;
        marker.name = "Marker";
        marker.Add(Drum("Column", {0, 1.5f, 0}, 0.9f, 3.0f, 'y', "Marker"));
        LookNode& arrow = marker.Add(Pivot("Arrow"));
        arrow.position = {0, 3.6f, 0};
        arrow.spin = Spin;
        arrow.Add(Block("Shaft", {0, 0.35f, 0}, {0.18f, 0.5f, 0.18f}, "Yellow"));
        LookNode head = Block("Head", {0, 0, 0}, {0.4f, 0.4f, 0.2f}, "Yellow");
        head.rotation = {0, 0, 45};
        arrow.Add(head);
        looks.emplace_back("Markers/Marker", marker);
    }
    return looks;
}

}  // namespace lookgen
