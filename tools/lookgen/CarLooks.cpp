// The cars' looks: the sedan and its taxi, police and wreck variants over the sedan's wheels
// (content/Templates/Vehicles/Sedan.json), and the bigger road vehicles, each in the frame its template
// will have: the wheels' hubs where the wheel colliders' wheels sit.
#include "tools/lookgen/CarLook.h"
#include "tools/lookgen/Looks.h"
#include "tools/lookgen/Parts.h"

namespace lookgen {
namespace {

using engine::Vector3;

CarLook Sedan(const std::string& name, const std::string& paint) {
    CarLook look;
    look.name = name;
    look.paint = paint;
    return look;
}

// A roof sign or light bar standing on a roof at `roof`, `z` along the car.
LookNode TaxiSign(float roof, float z) {
    LookNode sign = Pivot("TaxiSign", {0, roof + 0.08f, z});
    sign.Add(Block("Sign", Vector3::zero, {0.55f, 0.16f, 0.22f}, "Yellow"));
    sign.Add(Block("Band", Vector3::zero, {0.57f, 0.05f, 0.24f}, "Black"));
    return sign;
}

LookNode LightBar(float roof, float z, float width = 1.1f) {
    LookNode bar = Pivot("LightBar", {0, roof + 0.08f, z});
    bar.Add(Block("Base", {0, -0.03f, 0}, {width, 0.05f, 0.26f}, "Black"));
    bar.Add(Block("Red", {-width / 4, 0.04f, 0}, {width / 2 - 0.07f, 0.1f, 0.22f}, "SirenRed"));
    bar.Add(Block("Blue", {width / 4, 0.04f, 0}, {width / 2 - 0.07f, 0.1f, 0.22f}, "SirenBlue"));
    return bar;
}

// A band of colour along both flanks at the height, over the length.
std::vector<LookNode> Stripes(float halfWidth, float y, float height, float length,
                              const std::string& paint) {
    std::vector<LookNode> parts;
    for (float side : {-1.0f, 1.0f})
        parts.push_back(Block(side < 0 ? "Stripe L" : "Stripe R", {side * (halfWidth + 0.005f), y, 0},
                              {0.02f, height, length}, paint));
    return parts;
}

// A box body behind the cabin (a truck's load, a van's back), flush with the sides.
LookNode LoadBox(const std::string& name, float width, float bottom, float top, float front, float back,
                 const std::string& paint) {
    return Block(name, {0, (bottom + top) / 2, (front + back) / 2}, {width, top - bottom, front - back},
                 paint);
}

// An eight-metre truck's cab over big wheels; what it carries behind the cab goes in its extras.
CarLook Truck(const std::string& name, const std::string& paint) {
    CarLook truck;
    truck.name = name;
    truck.paint = paint;
    truck.width = 2.4f;
    truck.length = 8.0f;
    truck.sill = -0.5f;
    truck.belt = 0.6f;
    truck.roof = 1.6f;
    truck.cabinFront = 3.4f;
    truck.cabinBack = 2.0f;
    truck.frontLeftWheel = {-1.0f, -0.35f, 2.6f};
    truck.rearLeftWheel = {-1.0f, -0.35f, -2.4f};
    truck.wheelRadius = 0.5f;
    truck.wheelWidth = 0.32f;
    return truck;
}

// The garbage truck's fork arm on the cab's right side, level with the dumpsters it lifts from the curb
// beside the cab: the boom hangs from a pivot at the roof's edge (it swings about z: out and down to the
// curb, up and over the cab) and carries the fork head, which turns about z on the boom's end. At rest the
// boom hangs down the cab's side with the two tines pointing up along it; lowered, the tines point out at a
// dumpster's fork pockets. A lifted dumpster rides on the fork head ("Arm/Forks").
LookNode ForkArm(const Vector3& pivot, float boom) {
    LookNode arm = Pivot("Arm", pivot);
    arm.Add(Drum("Hinge", Vector3::zero, 0.12f, 0.3f, 'z', "Black"));
    arm.Add(Block("Boom", {0, -boom / 2, 0}, {0.14f, boom, 0.2f}, "Grey"));
    LookNode forks = Pivot("Forks", {0, -boom, 0});
    forks.Add(Block("Crossbar", Vector3::zero, {0.16f, 0.16f, 2.36f}, "Grey"));
    for (float end : {-1.0f, 1.0f})
        forks.Add(
            Block(end < 0 ? "Tine R" : "Tine F", {0, 0.55f, end * 1.07f}, {0.07f, 1.1f, 0.12f}, "Silver"));
    arm.Add(std::move(forks));
    return arm;
}

// A body that tips about its rear lower edge (its pivot "Cargo", about x), the tailgate with it.
LookNode TippingBody(float width, float bottom, float top, float front, float back,
                     const std::string& paint) {
    LookNode cargo = Pivot("Cargo", {0, bottom, back});
    cargo.Add(Block("Container", {0, (top - bottom) / 2, (front - back) / 2},
                    {width, top - bottom, front - back}, paint));
    cargo.Add(Block("Hopper", {0, 0.9f, -0.05f}, {width - 0.2f, 1.6f, 0.3f}, "Grey"));
    return cargo;
}

}  // namespace

std::vector<NamedLook> CarLooks() {
    std::vector<NamedLook> looks;
    auto car = [&](const CarLook& look) { looks.emplace_back("Vehicles/" + look.name, BuildCarLook(look)); };
    // A kind and the burned-out wreck it leaves (its extras charred with it).
    auto carAndWreck = [&](CarLook look) {
        car(look);
        look.wreck = true;
        const std::string name = look.name + "Wreck";
        looks.emplace_back("Vehicles/" + name, Wrecked(BuildCarLook(look), name));
    };

    car(Sedan("Sedan", "Blue"));
    CarLook taxi = Sedan("Taxi", "Yellow");
    taxi.extras.push_back(TaxiSign(0.72f, -0.3f));
    car(taxi);
    CarLook police = Sedan("PoliceCar", "White");
    police.extras = Stripes(0.9f, -0.2f, 0.14f, 4.0f, "NavyBlue");
    police.extras.push_back(LightBar(0.72f, -0.3f));
    car(police);
    CarLook wreck = Sedan("SedanWreck", "Charred");
    wreck.wreck = true;
    car(wreck);

    // A city bus: long, tall, glass almost all along, the doors at the front.
    CarLook bus;
    bus.name = "Bus";
    bus.paint = "Red";
    bus.width = 2.5f;
    bus.length = 11.0f;
    bus.sill = -0.45f;
    bus.belt = 0.85f;
    bus.roof = 2.3f;
    bus.cabinFront = 5.3f;
    bus.cabinBack = -5.2f;
    bus.frontLeftWheel = {-1.05f, -0.35f, 3.7f};
    bus.rearLeftWheel = {-1.05f, -0.35f, -3.4f};
    bus.wheelRadius = 0.5f;
    bus.wheelWidth = 0.32f;
    bus.extras = Stripes(1.25f, 0.95f, 0.12f, 10.6f, "White");
    carAndWreck(bus);

    // An ambulance: a white van with a red band and a light bar over the windscreen.
    CarLook ambulance;
    ambulance.name = "Ambulance";
    ambulance.width = 2.0f;
    ambulance.length = 5.4f;
    ambulance.belt = 0.35f;
    ambulance.roof = 1.05f;
    ambulance.cabinFront = 1.7f;
    ambulance.cabinBack = 0.5f;
    ambulance.frontLeftWheel = {-0.88f, -0.4f, 1.8f};
    ambulance.rearLeftWheel = {-0.88f, -0.4f, -1.7f};
    ambulance.wheelRadius = 0.38f;
    ambulance.extras = {LoadBox("Box", 2.0f, -0.3f, 1.7f, 0.5f, -2.7f, "White")};
    for (LookNode stripe : Stripes(1.0f, 0.55f, 0.2f, 3.15f, "HealthRed")) {
        stripe.position.z = -1.1f;
        ambulance.extras.push_back(stripe);
    }
    ambulance.extras.push_back(LightBar(1.05f, 1.05f, 1.3f));
    carAndWreck(ambulance);

    // A fire truck: a red cab and body with a ladder on top.
    CarLook fire = Truck("FireTruck", "Red");
    fire.extras = {LoadBox("Body", 2.4f, -0.4f, 1.3f, 2.0f, -4.0f, "Red"),
                   Block("Ladder", {0, 1.45f, -1.0f}, {0.6f, 0.12f, 6.0f}, "Silver"),
                   LightBar(1.6f, 2.7f, 1.6f)};
    for (const LookNode& stripe : Stripes(1.2f, 0.2f, 0.12f, 7.8f, "White"))
        fire.extras.push_back(stripe);
    carAndWreck(fire);

    // A garbage truck: a white cab with the fork arm on its right, before a big green tipping container (a
    // shade wider than the frame it rests on, so that their sides do not flicker into each other).
    CarLook garbage = Truck("GarbageTruck", "White");
    garbage.extras = {TippingBody(2.44f, -0.4f, 2.0f, 1.9f, -4.0f, "Green"),
                      Block("Arm Mount", {1.22f, 1.66f, 3.0f}, {0.28f, 0.14f, 0.42f}, "Grey"),
                      ForkArm({1.34f, 1.7f, 3.0f}, 2.0f)};
    carAndWreck(garbage);
    return looks;
}

}  // namespace lookgen
