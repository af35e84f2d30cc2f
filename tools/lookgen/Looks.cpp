#include "tools/lookgen/Looks.h"

#include "tools/lookgen/CarLook.h"
#include "tools/lookgen/Parts.h"

namespace lookgen {
namespace {

using engine::Vector3;

// The sedan's body over the wheels of content/Templates/Vehicles/Sedan.json.
CarLook Sedan(const std::string& name, const std::string& paint) {
    CarLook look;
    look.name = name;
    look.paint = paint;
    return look;
}

LookNode TaxiSign() {
    LookNode sign;
    sign.name = "TaxiSign";
    sign.position = {0, 0.8f, -0.3f};
    sign.Add(Block("Sign", Vector3::zero, {0.55f, 0.16f, 0.22f}, "Yellow"));
    sign.Add(Block("Band", Vector3::zero, {0.57f, 0.05f, 0.24f}, "Black"));
    return sign;
}

LookNode LightBar() {
    LookNode bar;
    bar.name = "LightBar";
    bar.position = {0, 0.8f, -0.3f};
    bar.Add(Block("Base", {0, -0.03f, 0}, {1.1f, 0.05f, 0.26f}, "Black"));
    bar.Add(Block("Red", {-0.28f, 0.04f, 0}, {0.48f, 0.1f, 0.22f}, "SirenRed"));
    bar.Add(Block("Blue", {0.28f, 0.04f, 0}, {0.48f, 0.1f, 0.22f}, "SirenBlue"));
    return bar;
}

// The police car's black flanks under a white top, as far as the doors.
std::vector<LookNode> PoliceStripes() {
    std::vector<LookNode> parts;
    for (float side : {-1.0f, 1.0f})
        parts.push_back(Block(side < 0 ? "Stripe L" : "Stripe R", {side * 0.905f, -0.2f, -0.1f},
                              {0.02f, 0.14f, 4.0f}, "NavyBlue"));
    return parts;
}

// A pick-up's look: a base that makes it read as a thing to take, and its emblem above.
LookNode Pickup(const std::string& name, const std::vector<LookNode>& emblem) {
    LookNode root;
    root.name = name;
    LookNode& spin = root.Add(Pivot("Emblem"));
    spin.position = {0, 0.5f, 0};
    for (const LookNode& part : emblem)
        spin.Add(part);
    return root;
}

}  // namespace

std::vector<std::pair<std::string, LookNode>> Looks() {
    std::vector<std::pair<std::string, LookNode>> looks;
    auto car = [&](CarLook look) { looks.emplace_back("Vehicles/" + look.name, BuildCarLook(look)); };

    car(Sedan("Sedan", "Blue"));
    CarLook taxi = Sedan("Taxi", "Yellow");
    taxi.extras.push_back(TaxiSign());
    car(taxi);
    CarLook police = Sedan("PoliceCar", "White");
    police.extras = PoliceStripes();
    police.extras.push_back(LightBar());
    car(police);
    CarLook wreck = Sedan("SedanWreck", "Charred");
    wreck.wreck = true;
    car(wreck);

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
        arrow.Add(Block("Shaft", {0, 0.35f, 0}, {0.18f, 0.5f, 0.18f}, "Yellow"));
        LookNode head = Block("Head", {0, 0, 0}, {0.4f, 0.4f, 0.2f}, "Yellow");
        head.rotation = {0, 0, 45};
        arrow.Add(head);
        looks.emplace_back("Markers/Marker", marker);
    }
    return looks;
}

}  // namespace lookgen
