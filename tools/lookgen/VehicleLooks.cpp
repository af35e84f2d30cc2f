// The looks of the vehicles that are not cars, each from the parts in Parts.h, with its root on the ground
// under the vehicle's middle, facing +z: the street vehicles (motorbike, bicycle, skateboard, gyroboard), the
// aircraft (helicopter, airplane) and the combat vehicles (tank, mech). Their moving parts are pivots named
// for the code that turns them.
#include "tools/lookgen/Looks.h"
#include "tools/lookgen/Parts.h"

namespace lookgen {
namespace {

using engine::Vector3;

// Handlebars on a steering pivot (turned about y) at the head of the fork.
LookNode Handlebar(const Vector3& at, float width) {
    // The pivot is the top of the fork, which reaches 0.6 down from it. The front wheel is not a
    // child of this node but hangs under "Wheels", so turning the handlebar alone leaves the wheel
    // straight.
    LookNode bar = Pivot("Handlebar", at);
    bar.Add(Block("Fork", {0, -0.3f, 0.05f}, {0.06f, 0.6f, 0.06f}, "Silver"));
    bar.Add(Block("Bar", {0, 0.05f, 0}, {width, 0.04f, 0.04f}, "Black"));
    // Each grip is centred on an end of the bar, so it sticks out 0.05 past it: a bar 0.62 wide
    // has grips reaching 0.36 to each side.
    for (float side : {-1.0f, 1.0f})
        bar.Add(Block(side < 0 ? "Grip L" : "Grip R", {side * width / 2, 0.05f, 0}, {0.1f, 0.05f, 0.05f},
                      "Black"));
    return bar;
}

// Each hub is as high as its wheel's radius, 0.32, so the tyres touch the ground at y 0; a change
// to the radius needs the same change to the height.
LookNode Motorbike() {
    LookNode bike = Pivot("Motorbike");
    // The wheels go in before the bike gets its next child, so the reference into the bike's
    // children is not used after that list changes.
    LookNode& wheels = bike.Add(Pivot("Wheels"));
    wheels.Add(Wheel("Front", {0, 0.32f, 0.72f}, 0.32f, 0.12f));
    wheels.Add(Wheel("Rear", {0, 0.32f, -0.7f}, 0.32f, 0.16f));
    bike.Add(Block("Frame", {0, 0.5f, 0}, {0.2f, 0.22f, 1.0f}, "Black"));
    bike.Add(Block("Engine", {0, 0.38f, 0.05f}, {0.28f, 0.26f, 0.4f}, "Grey"));
    bike.Add(Block("Tank", {0, 0.72f, 0.22f}, {0.3f, 0.2f, 0.42f}, "Red"));
    bike.Add(Block("Seat", {0, 0.74f, -0.25f}, {0.26f, 0.08f, 0.5f}, "Black"));
    bike.Add(Block("Tail", {0, 0.7f, -0.6f}, {0.22f, 0.14f, 0.3f}, "Red"));
    bike.Add(Block("Headlight", {0, 0.86f, 0.62f}, {0.14f, 0.14f, 0.06f}, "Headlight"));
    bike.Add(Handlebar({0, 0.98f, 0.55f}, 0.62f));
    return bike;
}

LookNode Bicycle() {
    LookNode bike = Pivot("Bicycle");
    LookNode& wheels = bike.Add(Pivot("Wheels"));
    // Add returns the node inside the tree, so the flag is set on the wheel that is kept and not
    // on a temporary.
    wheels.Add(Wheel("Front", {0, 0.34f, 0.55f}, 0.34f, 0.04f, "Tyre", "Silver")).spinner = true;
    wheels.Add(Wheel("Rear", {0, 0.34f, -0.5f}, 0.34f, 0.04f, "Tyre", "Silver")).spinner = true;
    bike.Add(Block("Top Tube", {0, 0.72f, 0.05f}, {0.04f, 0.04f, 0.65f}, "Blue"));
    LookNode down = Block("Down Tube", {0, 0.52f, 0.25f}, {0.04f, 0.45f, 0.04f}, "Blue");
    down.rotation = {-40, 0, 0};
    bike.Add(down);
    bike.Add(Block("Seat Tube", {0, 0.55f, -0.2f}, {0.04f, 0.42f, 0.04f}, "Blue"));
    bike.Add(Block("Seat", {0, 0.8f, -0.22f}, {0.12f, 0.05f, 0.24f}, "Black"));
    LookNode crank = Pivot("Crank", {0, 0.34f, -0.02f});
    crank.spinner = true;
    crank.Add(Drum("Gear", Vector3::zero, 0.1f, 0.03f, 'x', "Silver"));
    // The side's sign also sets the height, which puts the pedals half a turn apart: the left one
    // 0.15 below the crank's axle and the right one 0.15 above.
    for (float side : {-1.0f, 1.0f})
        crank.Add(Block(side < 0 ? "Pedal L" : "Pedal R", {side * 0.12f, side * 0.15f, 0},
                        {0.1f, 0.03f, 0.06f}, "Black"));
    bike.Add(crank);
    bike.Add(Handlebar({0, 0.95f, 0.45f}, 0.56f));
    return bike;
}

LookNode Skateboard() {
    LookNode board = Pivot("Skateboard");
    board.Add(Block("Deck", {0, 0.1f, 0}, {0.22f, 0.025f, 0.8f}, "Orange"));
    LookNode& wheels = board.Add(Pivot("Wheels"));
    // The names come out as "FrontLeft", "FrontRight", "RearLeft" and "RearRight". The tyres'
    // tops, at 0.07, stay clear of the deck's underside at 0.0875.
    for (float z : {0.28f, -0.28f})
        for (float side : {-1.0f, 1.0f})
            wheels.Add(Wheel(std::string(z > 0 ? "Front" : "Rear") + (side < 0 ? "Left" : "Right"),
                             {side * 0.09f, 0.035f, z}, 0.035f, 0.04f, "White", "White"));
    return board;
}

LookNode Gyroboard() {
    LookNode board = Pivot("Gyroboard");
    board.Add(Block("Platform", {0, 0.12f, 0}, {0.56f, 0.07f, 0.2f}, "Black"));
    board.Add(Block("Pad L", {-0.15f, 0.16f, 0}, {0.2f, 0.02f, 0.16f}, "Grey"));
    board.Add(Block("Pad R", {0.15f, 0.16f, 0}, {0.2f, 0.02f, 0.16f}, "Grey"));
    // The tyres' inner faces are 0.3 from the middle and the platform ends at 0.28, so the tyres
    // turn without cutting into it.
    LookNode& wheels = board.Add(Pivot("Wheels"));
    wheels.Add(Wheel("Left", {-0.34f, 0.1f, 0}, 0.1f, 0.08f));
    wheels.Add(Wheel("Right", {0.34f, 0.1f, 0}, 0.1f, 0.08f));
    return board;
}

// The player's helicopter, whose flight code sets its main rotor spinning; the enemy gunship is the same
// machine in olive with a nose gun and two rocket pods, its rotors always turning.
LookNode Helicopter(bool gunship = false) {
    const std::string paint = gunship ? "Olive" : "NavyBlue";
    // The root's name matters beyond this tree: OtherVehicleLooks builds the wreck's name and path
    // from it.
    LookNode heli = Pivot(gunship ? "Gunship" : "Helicopter");
    heli.Add(Block("Cabin", {0, 1.1f, 0.4f}, {1.6f, 1.5f, 2.6f}, paint));
    heli.Add(Block("Canopy", {0, 1.25f, 1.75f}, {1.4f, 1.0f, 0.3f}, "Glass"));
    heli.Add(Block("Tail Boom", {0, 1.3f, -2.4f}, {0.35f, 0.35f, 3.2f}, paint));
    heli.Add(Block("Fin", {0, 1.75f, -3.9f}, {0.08f, 0.8f, 0.5f}, paint));
    for (float side : {-1.0f, 1.0f}) {
        heli.Add(
            Block(side < 0 ? "Skid L" : "Skid R", {side * 0.75f, 0.05f, 0.4f}, {0.08f, 0.08f, 2.8f}, "Grey"));
        // The struts run from 0.05 up to 0.45 while the cabin's floor is at 0.35, so they start
        // inside the skids and end inside the cabin with no gap.
        heli.Add(Block(side < 0 ? "Strut L" : "Strut R", {side * 0.7f, 0.25f, 0.4f}, {0.06f, 0.4f, 0.06f},
                       "Grey"));
        if (gunship)
            heli.Add(
                Drum(side < 0 ? "Pod L" : "Pod R", {side * 1.1f, 0.8f, 0.6f}, 0.18f, 1.4f, 'z', "Black"));
    }
    if (gunship)
        heli.Add(Drum("Nose Gun", {0, 0.35f, 1.9f}, 0.06f, 0.9f, 'z', "Black"));
    LookNode rotor = Rotor("Rotor", {0, 2.0f, 0.3f}, 4.5f, 4, "Black");
    // The tail rotor turns about the boom's side axis.
    LookNode tail = Rotor("TailRotor", {0.22f, 1.75f, -3.9f}, 0.6f, 2, "Black");
    // The pivot itself is turned here, so the rotor's own y axis lies along the boom's side and a
    // spin about local y still turns the blades in their plane.
    tail.rotation = {0, 0, 90};
    // At 900 and 1800 degrees per second the gunship's rotors make 2.5 and 5 turns a second. The
    // other helicopter gets no fixed speed; only its main rotor is marked as a spinner, about the
    // up axis.
    if (gunship) {
        rotor.spin = 900.0f;
        tail.spin = 1800.0f;
    } else {
        rotor.spinner = true;
        rotor.spinnerAxis = engine::Vector3::up;
    }
    heli.Add(rotor);
    heli.Add(tail);
    return heli;
}

LookNode Airplane() {
    LookNode plane = Pivot("Airplane");
    plane.Add(Block("Fuselage", {0, 1.3f, 0}, {0.9f, 0.9f, 6.0f}, "White"));
    plane.Add(Block("Cockpit", {0, 1.8f, 1.2f}, {0.7f, 0.35f, 1.2f}, "Glass"));
    plane.Add(Block("Wings", {0, 1.5f, 0.5f}, {9.0f, 0.12f, 1.4f}, "Red"));
    plane.Add(Block("Tailplane", {0, 1.4f, -2.7f}, {3.0f, 0.1f, 0.7f}, "Red"));
    plane.Add(Block("Fin", {0, 2.1f, -2.75f}, {0.1f, 1.2f, 0.8f}, "Red"));
    // The fuselage ends at z 3.0 and the hub, 0.15 long, is centred at 3.05, so it sits slightly
    // sunk in the nose. The blade tips pass 0.3 above the ground, which limits the radius.
    plane.Add(Propeller("Propeller", {0, 1.3f, 3.05f}, 1.0f, 3, "Black"));
    LookNode& wheels = plane.Add(Pivot("Wheels"));
    wheels.Add(Wheel("Left", {-1.0f, 0.3f, 1.2f}, 0.3f, 0.15f));
    wheels.Add(Wheel("Right", {1.0f, 0.3f, 1.2f}, 0.3f, 0.15f));
    // The tail wheel has half the radius of the main ones, and its hub is lowered to 0.15 to
    // match, so all three touch the ground.
    wheels.Add(Wheel("Tail", {0, 0.15f, -2.6f}, 0.15f, 0.08f));
    return plane;
}

LookNode Tank() {
    LookNode tank = Pivot("Tank");
    tank.Add(Block("Hull", {0, 0.9f, 0}, {2.6f, 0.8f, 5.6f}, "Olive"));
    tank.Add(Block("Glacis", {0, 1.05f, 2.9f}, {2.4f, 0.4f, 0.4f}, "Olive"));
    // The wheels gather in a node of their own because the loop adds tracks to the tank in
    // between; the node joins the tank once it is full.
    LookNode wheels = Pivot("Wheels");
    for (float side : {-1.0f, 1.0f}) {
        tank.Add(
            Block(side < 0 ? "Track L" : "Track R", {side * 1.45f, 0.5f, 0}, {0.6f, 1.0f, 6.0f}, "Black"));
        // The wheels are numbered from the rear: number 1 is at z -2.2, number 3 at 0 and number 5
        // at 2.2. Their inner faces, at 1.74, are just sunk into the track, whose outer face is at
        // 1.75.
        for (int i = 0; i < 5; ++i)
            wheels.Add(Wheel(std::string(side < 0 ? "L" : "R") + std::to_string(i + 1),
                             {side * 1.78f, 0.42f, -2.2f + 1.1f * static_cast<float>(i)}, 0.36f, 0.08f,
                             "Soot", "Olive"));
    }
    tank.Add(std::move(wheels));
    // The turret's pivot is at y 1.3, exactly the hull's top (0.9 plus half of 0.8), so the
    // housing turns on the hull without a gap. The muzzle reaches z 4.4.
    tank.Add(Turret("Turret", {0, 1.3f, -0.3f}, {1.9f, 0.7f, 2.4f}, 3.5f, 0.12f, "Olive"));
    return tank;
}

LookNode Mech() {
    LookNode mech = Pivot("Mech");
    // The arms' positions are relative to this pivot, so a shoulder at 0.9 is 4.1 above the
    // ground. The legs hang from the root instead, so turning the body takes the arms along and
    // leaves the feet where they are.
    LookNode body = Pivot("Body", {0, 3.2f, 0});
    body.Add(Block("Cabin", {0, 0.6f, 0}, {2.0f, 1.3f, 1.8f}, "Grey"));
    body.Add(Block("Window", {0, 0.8f, 0.91f}, {1.4f, 0.4f, 0.04f}, "Glass"));
    body.Add(Block("Hip", {0, -0.15f, 0}, {1.6f, 0.4f, 1.0f}, "Black"));
    for (float side : {-1.0f, 1.0f}) {
        // The shoulder block is 0.5 wide around x 1.25, so its inner face meets the cabin's side
        // at 1.0.
        LookNode arm = Pivot(side < 0 ? "LeftArm" : "RightArm", {side * 1.25f, 0.9f, 0});
        arm.Add(Block("Shoulder", Vector3::zero, {0.5f, 0.5f, 0.6f}, "Grey"));
        arm.Add(Drum("Gun", {0, -0.3f, 0.7f}, 0.12f, 1.4f, 'z', "Black"));
        body.Add(arm);
        // The hip's height has to fit the leg: 1.5 of thigh, 1.4 of shin and 0.09 for the lower
        // half of the foot make 2.99, which puts the sole 0.01 above the ground under a hip at
        // 3.0.
        mech.Add(Leg(side < 0 ? "LeftLeg" : "RightLeg", {side * 0.6f, 3.0f, 0}, 1.5f, 1.4f, 0.45f, "Grey",
                     "Black"));
    }
    mech.Add(std::move(body));
    return mech;
}

}  // namespace

// Each call builds the trees anew and returns nine whole vehicles followed by five wrecks.
std::vector<NamedLook> OtherVehicleLooks() {
    std::vector<NamedLook> looks = {{"Vehicles/Motorbike", Motorbike()},
                                    {"Vehicles/Bicycle", Bicycle()},
                                    {"Vehicles/Skateboard", Skateboard()},
                                    {"Vehicles/Gyroboard", Gyroboard()},
                                    {"Vehicles/Helicopter", Helicopter()},
                                    {"Vehicles/Gunship", Helicopter(true)},
                                    {"Vehicles/Airplane", Airplane()},
                                    {"Vehicles/Tank", Tank()},
                                    {"Vehicles/Mech", Mech()}};
    // The motor vehicles blow up into their wrecks; the bicycle and the boards do not.
    for (LookNode wreck : {Motorbike(), Helicopter(), Airplane(), Tank(), Mech()}) {
        // The name is taken before the node is moved away on the next line, and it serves both as
        // the path's end and as the root's new name: "Tank" gives "Vehicles/TankWreck" with the
        // root "TankWreck".
        const std::string name = wreck.name + "Wreck";
        looks.emplace_back("Vehicles/" + name, Wrecked(std::move(wreck), name));
    }
    return looks;
}

}  // namespace lookgen
