#include "tools/lookgen/HumanClips.h"

#include <cmath>
#include <functional>

namespace lookgen {
namespace {

using engine::Vector3;

constexpr float kTwoPi = 6.2831853f;

// A looping clip sampled from a cycle at `count` even steps; the last key repeats the first exactly.
ClipSpec Cycle(const std::string& name, int count, const std::function<Stance(float)>& at) {
    ClipSpec clip{name, {}};
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        clip.keys.emplace_back(t, at(t));
    }
    clip.keys.emplace_back(1.0f, clip.keys.front().second);
    return clip;
}

ClipSpec Keys(const std::string& name, std::vector<std::pair<float, Stance>> keys) {
    return {name, std::move(keys)};
}

// ---- Stances the clips start from ----------------------------------------------------------------------

Stance Standing() {
    return Stance();
}

// Fists up in front of the face, the body turned a little, knees soft.
Stance Guard() {
    Stance s;
    s.body.y = 15;
    s.chest.y = -10;
    s.leftArm = {76, 55, 0, 125};
    s.rightArm = {80, 45, 0, 130};
    s.leftLeg = {12, 4, 18, 0};
    s.rightLeg = {-12, 4, 18, 0};
    s.drop = 0.04f;
    return s;
}

// On a seat: thighs forward, shins down, hands ahead at the height of a steering wheel. The hips sit
// 0.12 m above the root, which the vehicle's sit point puts on the seat.
Stance Seated() {
    Stance s;
    s.drop = kHipsHeight - 0.12f;
    s.shiftForward = -0.05f;
    s.spine.x = -8;
    s.Arms({65, 50, 0, 45});
    s.Legs({85, 4, 85, 0});
    return s;
}

// Astride a motorbike or a bicycle: leaning over the bars, knees up.
Stance Riding() {
    Stance s = Seated();
    s.spine.x = 25;
    s.head.x = -15;
    s.Arms({60, 65, 0, 25});
    s.Legs({65, 8, 95, 0});
    return s;
}

// Sideways on a board, knees bent, arms out for balance.
Stance OnBoard() {
    Stance s;
    s.body.y = 75;
    s.head.y = -60;
    s.drop = 0.1f;
    s.Arms({45, 0, 0, 20});
    s.leftLeg = {10, 12, 25, 0};
    s.rightLeg = {-10, 12, 25, 0};
    return s;
}

// Hands up against a wall, legs a little bent below.
Stance Hanging() {
    Stance s;
    s.head.x = -20;
    s.leftArm = {-65, 25, 0, 35};
    s.rightArm = {-65, 25, 0, 35};
    s.Legs({15, 5, 30, 10});
    return s;
}

// Lying flat on the back (facing up) or on the belly.
Stance Lying(bool onBack) {
    Stance s;
    s.body.x = onBack ? -90.0f : 90.0f;
    s.drop = kHipsHeight - 0.12f;
    s.Arms({80, 0, 0, 15});
    return s;
}

// Thrown into the air: arms up and out, knees bent.
Stance Flailing(float phase) {
    const float w = std::sin(phase * kTwoPi);
    Stance s;
    s.spine.x = -10;
    s.head.x = -15;
    s.leftArm = {-20 + 20 * w, 20, 0, 30};
    s.rightArm = {-20 - 20 * w, 20, 0, 30};
    s.leftLeg = {30 + 15 * w, 8, 50, 0};
    s.rightLeg = {10 - 15 * w, 8, 40, 0};
    return s;
}

// ---- Walking and running -------------------------------------------------------------------------------

struct Gait {
    float stride;    // each leg's swing, either way
    float knee;      // extra bend of the swinging leg
    float kneeBase;  // bend of both legs throughout
    float armSwing;  // each arm's swing, against its leg
    float elbow;     // bend of both elbows
    float lean;      // the spine's lean forward
    float bounce;    // metres the hips dip at each long stride
    float crouch;    // metres the hips stay lower throughout
};

Stance GaitAt(const Gait& g, float t) {
    const float s = std::sin(t * kTwoPi), c = std::cos(t * kTwoPi);
    Stance st;
    st.spine.x = g.lean;
    st.body.y = -4 * s * g.stride / 25;
    st.chest.y = 8 * s * g.stride / 25;
    st.drop = g.crouch + g.bounce * (0.5f - 0.5f * std::cos(2 * t * kTwoPi));
    // The left leg swings forward while c > 0, bending its knee to clear the ground.
    st.leftLeg = {g.stride * s, 3, g.kneeBase + g.knee * std::fmax(0.0f, c), 0};
    st.rightLeg = {-g.stride * s, 3, g.kneeBase + g.knee * std::fmax(0.0f, -c), 0};
    st.leftArm = {80, -g.armSwing * s, 0, g.elbow};
    st.rightArm = {80, g.armSwing * s, 0, g.elbow};
    return st;
}

const Gait kWalk{25, 35, 5, 20, 15, 3, 0.03f, 0.0f};
const Gait kRun{40, 70, 15, 40, 80, 10, 0.06f, 0.05f};
const Gait kSprint{55, 95, 20, 60, 90, 20, 0.07f, 0.08f};

// Sideways steps: the leading leg reaches out, the other closes to it.
Stance SideStep(float t, float side) {
    const float s = std::sin(t * kTwoPi);
    Stance st;
    st.body.z = 3 * s * side;
    st.leftLeg = {0, 4 + 14 * std::fmax(0.0f, s), 10 * std::fmax(0.0f, s), 0};
    st.rightLeg = {0, 4 + 14 * std::fmax(0.0f, -s), 10 * std::fmax(0.0f, -s), 0};
    st.Arms({78, 5, 0, 20});
    st.drop = 0.02f * std::fabs(s);
    return st;
}

// ---- Fighting ------------------------------------------------------------------------------------------

// A strike from the guard and back: the guard, the strike at `hit`, the guard again.
ClipSpec Strike(const std::string& name, float hit, const Stance& struck) {
    return Keys(name, {{0.0f, Guard()},
                       {hit * 0.6f, Mix(Guard(), struck, 0.5f)},
                       {hit, struck},
                       {std::fmin(1.0f, hit + 0.25f), struck},
                       {1.0f, Guard()}});
}

Stance Straight(bool left) {
    Stance s = Guard();
    ArmStance& arm = left ? s.leftArm : s.rightArm;
    arm = {88, 92, 0, 0};
    s.chest.y = left ? 25.0f : -35.0f;
    s.body.y = left ? 10.0f : 25.0f;
    if (!left)
        s.rightLeg.foot = 15;
    return s;
}

Stance Hook(bool left) {
    Stance s = Guard();
    ArmStance& arm = left ? s.leftArm : s.rightArm;
    arm = {85, 65, 0, 85};
    s.chest.y = left ? 40.0f : -40.0f;
    return s;
}

Stance Uppercut() {
    Stance s = Guard();
    s.rightArm = {40, 130, 0, 80};
    s.chest.y = -25;
    s.spine.x = -10;
    s.drop = -0.02f;
    return s;
}

Stance FrontKick() {
    Stance s = Guard();
    s.rightLeg = {85, 4, 5, 20};
    s.leftLeg.knee = 15;
    s.spine.x = -15;
    return s;
}

// A blow that lands: `back` degrees the upper body gives (negative leans forward), `side` to the right,
// and how much of it the head takes.
Stance Struck(float back, float side, float headShare, bool high) {
    Stance s = Guard();
    const float body = high ? 0.5f : 1.0f;
    s.spine = {-back * body, 0, side * body};
    s.chest = {-back * 0.5f, 0, side * 0.5f};
    s.head = {-back * headShare, 0, side * headShare};
    s.Arms({50, 20, 0, 70});
    return s;
}

// A hit reaction by where it lands (high or mid), where it comes from (front, back, left, right) and how
// hard (weak, medium, stagger): the blow, a step back for a stagger, and the guard again.
ClipSpec HitReaction(const std::string& height, const std::string& from, const std::string& strength) {
    const float force = strength == "Weak" ? 18.0f : (strength == "Medium" ? 28.0f : 38.0f);
    const bool high = height == "High";
    float back = 0.0f, side = 0.0f;
    if (from == "Front")
        back = force;
    else if (from == "Back")
        back = -force;
    else if (from == "Left")
        side = force;
    else
        side = -force;
    if (!high)
        back = from == "Front" ? -force : (from == "Back" ? force * 0.6f : back);  // doubled over
    Stance blow = Struck(back, side, high ? 1.0f : 0.3f, high);
    if (strength == "Stagger") {
        blow.leftLeg = {-20, 6, 25, 0};
        blow.rightLeg = {5, 6, 30, 0};
        blow.drop = 0.08f;
    }
    return Keys("Hit" + height + from + strength,
                {{0.0f, Guard()},
                 {0.2f, blow},
                 {strength == "Weak" ? 0.45f : 0.6f, Mix(blow, Guard(), 0.4f)},
                 {1.0f, Guard()}});
}

// Holding somebody by the shoulders at arm's length.
Stance Holding() {
    Stance s = Standing();
    s.Arms({82, 70, 0, 55});
    s.spine.x = 8;
    return s;
}

// ---- Vehicles ------------------------------------------------------------------------------------------

Stance Reaching(bool left, float forward, float elbow) {
    Stance s = Standing();
    (left ? s.leftArm : s.rightArm) = {70, forward, 0, elbow};
    s.spine.x = 10;
    return s;
}

// Into a seat over the clip: a step in, the body lowered, seated.
ClipSpec SitDown(const std::string& name, const Stance& seat) {
    Stance stepIn = Standing();
    stepIn.leftLeg = {35, 6, 45, 0};
    stepIn.body.y = -30;
    stepIn.spine.x = 20;
    return Keys(name, {{0.0f, Standing()}, {0.35f, stepIn}, {0.75f, Mix(stepIn, seat, 0.7f)}, {1.0f, seat}});
}

ClipSpec StandUpFrom(const std::string& name, const Stance& seat) {
    ClipSpec in = SitDown(name, seat);
    ClipSpec out{name, {}};
    for (auto it = in.keys.rbegin(); it != in.keys.rend(); ++it)
        out.keys.emplace_back(1.0f - it->first, it->second);
    return out;
}

Stance LegOver(const Stance& seat) {
    Stance s = Mix(Standing(), seat, 0.4f);
    s.rightLeg = {45, 40, 60, 0};
    s.body.y = -20;
    return s;
}

}  // namespace

std::vector<ClipSpec> HumanClips() {
    std::vector<ClipSpec> clips;
    auto add = [&](ClipSpec clip) { clips.push_back(std::move(clip)); };

    // Standing and moving.
    add(Cycle("Idle", 2, [](float t) {
        Stance s;
        const float breath = std::sin(t * kTwoPi);
        s.chest.x = -2 * breath;
        s.head.x = 2 * breath;
        s.Arms({80 + 2 * breath, 0, 0, 12});
        return s;
    }));
    add(Cycle("Walk", 8, [](float t) { return GaitAt(kWalk, t); }));
    add(Cycle("WalkBack", 8, [](float t) { return GaitAt(kWalk, 1.0f - t); }));
    add(Cycle("StrafeLeft", 4, [](float t) { return SideStep(t, -1); }));
    add(Cycle("StrafeRight", 4, [](float t) { return SideStep(t, 1); }));
    add(Cycle("Run", 8, [](float t) { return GaitAt(kRun, t); }));
    add(Cycle("Sprint", 8, [](float t) { return GaitAt(kSprint, t); }));

    // In the air.
    add(Cycle("Jump", 2, [](float t) {
        Stance s;
        const float w = std::sin(t * kTwoPi);
        s.Arms({20 + 5 * w, 40, 0, 40});
        s.leftLeg = {35, 4, 60 + 5 * w, 0};
        s.rightLeg = {15, 4, 45 - 5 * w, 0};
        return s;
    }));
    add(Cycle("Fall", 4, [](float t) { return Flailing(t); }));
    {
        Stance crouch;
        crouch.drop = 0.3f;
        crouch.spine.x = 25;
        crouch.Arms({55, 30, 0, 40});
        crouch.Legs({70, 6, 110, 0});
        add(Keys("Land", {{0.0f, Mix(Standing(), crouch, 0.5f)}, {0.3f, crouch}, {1.0f, Standing()}}));
    }
    // A front flip: tucked while the body turns over once.
    {
        Stance tuck;
        tuck.spine.x = 40;
        tuck.Arms({40, 80, 0, 90});
        tuck.Legs({100, 5, 120, 0});
        auto turned = [&](float pitch) {
            Stance s = tuck;
            s.body.x = pitch;
            return s;
        };
        add(Keys("Flip", {{0.0f, Standing()},
                          {0.15f, turned(0)},
                          {0.35f, turned(120)},
                          {0.55f, turned(240)},
                          {0.8f, turned(360)},
                          {1.0f, Standing()}}));
        add(Keys("Roll", {{0.0f, turned(0)},
                          {0.3f, turned(120)},
                          {0.55f, turned(240)},
                          {0.8f, turned(360)},
                          {1.0f, Standing()}}));
    }
    add(Cycle("Glide", 2, [](float t) {
        Stance s;
        const float sway = std::sin(t * kTwoPi);
        s.body = {50, 0, 4 * sway};
        s.head.x = -45;
        s.Arms({-5, -10, 0, 5});
        s.Legs({-10, 6, 15, 20});
        return s;
    }));
    add(Cycle("Fly", 2, [](float t) {
        Stance s;
        const float sway = std::sin(t * kTwoPi);
        s.body = {70, 0, 3 * sway};
        s.head.x = -60;
        s.rightArm = {90, 165, 0, 0};
        s.leftArm = {80, -15, 0, 10};
        s.Legs({-5, 2, 5 + 5 * sway, 30});
        return s;
    }));

    // Climbing and the rope.
    add(Cycle("Hang", 2, [](float t) {
        Stance s = Hanging();
        s.Legs({15, 5, 30 + 4 * std::sin(t * kTwoPi), 10});
        return s;
    }));
    add(Cycle("Climb", 4, [](float t) {
        const float w = std::sin(t * kTwoPi);
        Stance s = Hanging();
        s.leftArm.down = -65 - 20 * w;
        s.rightArm.down = -65 + 20 * w;
        s.leftLeg = {25 - 20 * w, 5, 50 - 25 * w, 10};
        s.rightLeg = {25 + 20 * w, 5, 50 + 25 * w, 10};
        return s;
    }));
    {
        Stance swing;
        swing.rightArm = {-80, 10, 0, 0};
        swing.leftArm = {70, 10, 0, 20};
        swing.Legs({10, 2, 25, 20});
        add(Cycle("RopeSwing", 2, [swing](float t) {
            Stance s = swing;
            s.body.x = 6 * std::sin(t * kTwoPi);
            return s;
        }));
        add(Cycle("RopePull", 2, [](float t) {
            const float w = 0.5f - 0.5f * std::cos(t * kTwoPi);
            Stance s;
            s.spine.x = -10;
            s.Arms({80, 80 - 50 * w, 0, 20 + 80 * w});
            s.leftLeg = {10, 4, 10, 0};
            s.rightLeg = {-20, 4, 10, 0};
            return s;
        }));
    }

    // Fighting.
    add(Cycle("FightIdle", 2, [](float t) {
        Stance s = Guard();
        s.drop = 0.04f + 0.015f * std::sin(t * kTwoPi);
        return s;
    }));
    add(Strike("Jab", 0.35f, Straight(true)));
    add(Strike("PunchLeft", 0.4f, Hook(true)));
    add(Strike("PunchRight", 0.4f, Straight(false)));
    add(Strike("PunchFinish", 0.45f, Uppercut()));
    add(Strike("KickFront", 0.4f, FrontKick()));
    {
        // A spinning kick: a full turn with the right leg out sideways at the back half.
        Stance out = Guard();
        out.rightLeg = {10, 70, 10, 0};
        out.spine.z = -20;
        auto turned = [](Stance s, float yaw) {
            s.body.y = yaw;
            return s;
        };
        add(Keys("KickSpin", {{0.0f, Guard()},
                              {0.25f, turned(Guard(), 120)},
                              {0.5f, turned(out, 240)},
                              {0.7f, turned(out, 375)},
                              {1.0f, Guard()}}));
    }
    {
        Stance blast = Standing();
        blast.Arms({90, 90, 0, 0});
        blast.spine.x = -5;
        blast.leftLeg = {20, 4, 20, 0};
        blast.rightLeg = {-20, 4, 10, 0};
        add(Keys("Magic", {{0.0f, Standing()}, {0.35f, blast}, {0.75f, blast}, {1.0f, Standing()}}));
        Stance storm = Standing();
        storm.Arms({-80, 10, 0, 10});
        storm.head.x = -30;
        add(Keys("MagicStorm", {{0.0f, Standing()}, {0.4f, storm}, {0.8f, storm}, {1.0f, Standing()}}));
    }
    for (const char* height : {"High", "Mid"})
        for (const char* from : {"Front", "Back", "Left", "Right"})
            for (const char* strength : {"Weak", "Medium", "Stagger"})
                add(HitReaction(height, from, strength));
    {
        Stance pull = Holding();
        pull.spine.x = -10;
        pull.head.x = -20;
        Stance butt = Holding();
        butt.spine.x = 25;
        butt.head.x = 35;
        add(Keys("GrabHeadbutt", {{0.0f, Standing()},
                                  {0.2f, Holding()},
                                  {0.45f, pull},
                                  {0.55f, butt},
                                  {0.8f, Holding()},
                                  {1.0f, Standing()}}));
        Stance knee = Holding();
        knee.rightLeg = {75, 4, 100, 0};
        knee.spine.x = 15;
        add(Keys("GrabKnee", {{0.0f, Standing()},
                              {0.2f, Holding()},
                              {0.35f, knee},
                              {0.5f, Holding()},
                              {0.65f, knee},
                              {0.8f, Holding()},
                              {1.0f, Standing()}}));
        Stance heave = Holding();
        heave.body.y = -60;
        heave.chest.y = -30;
        heave.Arms({70, 40, 0, 20});
        add(Keys("GrabThrow",
                 {{0.0f, Standing()}, {0.25f, Holding()}, {0.6f, heave}, {0.8f, heave}, {1.0f, Standing()}}));
        const Stance hit = Struck(30, 0, 1.0f, true);
        Stance doubled = Struck(-45, 0, 0.3f, false);
        doubled.drop = 0.1f;
        doubled.Legs({20, 4, 35, 0});
        add(Keys("GrabbedHeadbutt", {{0.0f, Guard()}, {0.5f, Guard()}, {0.6f, hit}, {1.0f, Guard()}}));
        add(Keys("GrabbedKnee",
                 {{0.0f, Guard()}, {0.35f, doubled}, {0.5f, Guard()}, {0.65f, doubled}, {1.0f, Guard()}}));
        add(Keys("GrabbedThrow",
                 {{0.0f, Guard()}, {0.5f, Flailing(0)}, {0.75f, Flailing(0.25f)}, {1.0f, Flailing(0.5f)}}));
    }

    // Throwing and aiming (the arm and torso layers).
    {
        Stance hold = Standing();
        hold.rightArm = {-30, -25, 0, 95};
        hold.chest.y = 15;
        Stance thrown = Standing();
        thrown.rightArm = {40, 110, 0, 10};
        thrown.chest.y = -30;
        thrown.spine.x = 15;
        add(Cycle("GrenadeHold", 2, [hold](float) { return hold; }));
        add(Keys("Throw",
                 {{0.0f, hold}, {0.35f, hold}, {0.55f, thrown}, {0.8f, thrown}, {1.0f, Standing()}}));
    }
    {
        Stance aim = Standing();
        aim.rightArm = {88, 90, 0, 0};
        aim.leftArm = {80, 75, 0, 35};
        aim.chest.y = 10;
        aim.head.y = 5;
        add(Cycle("Aim", 2, [aim](float) { return aim; }));
        Stance kick = aim;
        kick.rightArm = {80, 105, 0, 15};
        kick.leftArm = {78, 85, 0, 40};
        add(Keys("AimShot", {{0.0f, aim}, {0.15f, kick}, {1.0f, aim}}));
        Stance load = aim;
        load.rightArm = {75, 45, 0, 60};
        load.leftArm = {70, 45, 0, 90};
        add(Keys("Reload", {{0.0f, aim},
                            {0.2f, load},
                            {0.5f, load},
                            {0.65f, Mix(load, aim, 0.5f)},
                            {0.8f, load},
                            {1.0f, aim}}));
        Stance point = Standing();
        point.rightArm = {90, 90, 0, 0};
        add(Cycle("Point", 2, [point](float) { return point; }));
    }

    // Vehicles.
    {
        const Stance seat = Seated();
        add(Cycle("Sit", 2, [seat](float t) {
            Stance s = seat;
            s.head.y = 4 * std::sin(t * kTwoPi);
            return s;
        }));
        add(SitDown("GetIn", seat));
        add(StandUpFrom("GetOut", seat));
        Stance pulling = seat;
        pulling.leftArm = {55, 45, 0, 100};
        pulling.chest.y = -20;
        Stance reaching = seat;
        reaching.leftArm = {60, 20, 0, 10};
        reaching.chest.y = -35;
        add(Keys("CloseDoorInside", {{0.0f, seat}, {0.4f, reaching}, {0.8f, pulling}, {1.0f, seat}}));
        add(Keys("OpenDoor", {{0.0f, Standing()},
                              {0.45f, Reaching(true, 55, 15)},
                              {0.8f, Reaching(true, 25, 70)},
                              {1.0f, Standing()}}));
        add(Keys("CloseDoor", {{0.0f, Standing()}, {0.5f, Reaching(true, 70, 5)}, {1.0f, Standing()}}));
        Stance reachIn = Standing();
        reachIn.Arms({70, 70, 0, 15});
        reachIn.spine.x = 25;
        Stance yank = Standing();
        yank.Arms({75, 35, 0, 100});
        yank.spine.x = -15;
        yank.body.y = -25;
        Stance fling = Standing();
        fling.Arms({50, 20, 0, 20});
        fling.body.y = -70;
        add(Keys("PullOut",
                 {{0.0f, Standing()}, {0.3f, reachIn}, {0.55f, yank}, {0.8f, fling}, {1.0f, Standing()}}));

        const Stance ride = Riding();
        add(Cycle("Ride", 2, [ride](float t) {
            Stance s = ride;
            s.spine.z = 3 * std::sin(t * kTwoPi);
            return s;
        }));
        add(Cycle("Pedal", 4, [ride](float t) {
            Stance s = ride;
            const float w = std::sin(t * kTwoPi), c = std::cos(t * kTwoPi);
            s.leftLeg = {60 + 20 * w, 8, 85 + 25 * c, 0};
            s.rightLeg = {60 - 20 * w, 8, 85 - 25 * c, 0};
            return s;
        }));
        add(Keys("GetOnBike", {{0.0f, Standing()}, {0.5f, LegOver(ride)}, {1.0f, ride}}));
        add(Keys("GetOffBike", {{0.0f, ride}, {0.5f, LegOver(ride)}, {1.0f, Standing()}}));

        Stance balance = Standing();
        balance.Arms({60, 10, 0, 25});
        balance.Legs({0, 8, 12, 0});
        balance.drop = 0.03f;
        add(Cycle("BoardStand", 2, [balance](float t) {
            Stance s = balance;
            s.body.z = 3 * std::sin(t * kTwoPi);
            return s;
        }));
        Stance step = Standing();
        step.rightLeg = {40, 4, 55, 0};
        step.Arms({70, 10, 0, 20});
        add(Keys("StepOn", {{0.0f, Standing()}, {0.5f, step}, {1.0f, balance}}));
        add(Keys("StepOff", {{0.0f, balance}, {0.5f, step}, {1.0f, Standing()}}));
        const Stance board = OnBoard();
        add(Cycle("Skate", 2, [board](float t) {
            Stance s = board;
            s.body.z = 4 * std::sin(t * kTwoPi);
            return s;
        }));
        Stance push = board;
        push.rightLeg = {-35, 10, 10, 0};
        push.leftLeg = {10, 12, 45, 0};
        push.drop = 0.15f;
        add(Keys("SkatePush", {{0.0f, board}, {0.5f, push}, {1.0f, board}}));
        Stance crouch = board;
        crouch.Legs({50, 10, 90, 0});
        crouch.drop = 0.3f;
        Stance tucked = board;
        tucked.Legs({60, 10, 100, 0});
        tucked.drop = 0.15f;
        add(Keys("SkateJump", {{0.0f, board}, {0.3f, crouch}, {0.7f, tucked}, {1.0f, tucked}}));
        add(Cycle("SkateFall", 4, [](float t) {
            Stance s = Flailing(t);
            s.body.y = 75;
            return s;
        }));
        add(Keys("SkateLand", {{0.0f, tucked}, {0.3f, crouch}, {1.0f, board}}));
    }

    // Getting up after a fall.
    {
        Stance sitUp = Lying(true);
        sitUp.body.x = -35;
        sitUp.drop = kHipsHeight - 0.14f;
        sitUp.Legs({80, 4, 40, 0});
        sitUp.Arms({70, -40, 0, 20});
        Stance crouch;
        crouch.drop = 0.45f;
        crouch.spine.x = 35;
        crouch.Arms({70, 30, 0, 30});
        crouch.Legs({95, 6, 125, 0});
        add(Keys("StandUpBack", {{0.0f, Lying(true)}, {0.35f, sitUp}, {0.65f, crouch}, {1.0f, Standing()}}));
        Stance pushUp = Lying(false);
        pushUp.body.x = 60;
        pushUp.drop = kHipsHeight - 0.3f;
        pushUp.Arms({85, 95, 0, 20});
        Stance kneel;
        kneel.drop = 0.5f;
        kneel.spine.x = 20;
        kneel.leftLeg = {90, 4, 95, 0};
        kneel.rightLeg = {0, 4, 100, 0};
        kneel.Arms({75, 20, 0, 30});
        add(Keys("StandUpBelly", {{0.0f, Lying(false)}, {0.3f, pushUp}, {0.65f, kneel}, {1.0f, Standing()}}));
    }
    return clips;
}

}  // namespace lookgen
