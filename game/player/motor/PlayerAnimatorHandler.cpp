/*
 * Gives named access to the character's animator parameters, states, state machines and blends,
 * addressed by slot instead of by string. The constructors hash the parameter names or copy the
 * hashes and bind everything to no animator; Awake finds the real animator and binds again. Bind
 * rebuilds the state, machine and blend lists for its target, so all of them refer to the same
 * animator. Some setters also pass their value to the wings, so both animators stay in step.
 */
#include "game/player/motor/PlayerAnimatorHandler.h"

#include "engine/core/GameObject.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/player/modules/WingsAnimationHandler.h"

namespace game {

namespace {

// In the order of the parameter slots.
constexpr const char* kParameterNames[] = {
    "Forward",
    "IdleBlend",
    "JumpHeight",
    "OnGround",
    "FrontFlip",
    "StandUp",
    "Glide",
    "Fly",
    "FlyX",
    "FlyY",
    "FlyZ",
    "FlyType",
    "Roll",
    "Fight",
    "Punch",
    "Kick",
    "ContinueFightCombo",
    "Gun",
    "LoopGunFire",
    "Shot",
    "Reload",
    "ThrowGrenade",
    "MagicShield",
    "UseCar",
    "UseBike",
    "UseBicycle",
    "UseGyroboard",
    "UseSkateboard",
    "UseHelicopter",
    "UseTank",
    "ThrowOutDriver",
    "MirrorGetInVehicle",
    "SitOnBicycleBlend",
    "SkaterInAir",
    "SkaterYOffset",
    "StartSkateboard",
    "SkaterPush",
    "Climb",
    "ClimbMove",
    "FastClimbExit",
    "ClimbExitBlend",
    "PullToRope",
    "PullRope",
    "Rescue",
    "Investigate",
    "GlideY",
    "SkaterDirection",
};

// A blend before binding: Bind hashes the name and hands the speed on unchanged.
struct BlendSpec {
    const char* parameter;
    float speed;
};
// In the order of the blend slots.
constexpr BlendSpec kBlends[] = {
    {"WalkTree", 8.0f},         {"StrafeX", 8.0f}, {"StrafeY", 8.0f},         {"IdleSubBlend", 8.0f},
    {"InvestigateBlend", 2.0f}, {"GlideY", 2.0f},  {"SkaterDirection", 2.0f},
};

// Layer index of the grenade states, the only ones here off layer 0; it has to agree with the
// layer order in the animator controller.
constexpr int kGrenadeLayer = 3;

}  // namespace

// Bind appends the states in this order and then picks them by slot, so a path's position is its
// identity: inserting one in the middle shifts every later slot. The list is built on the first
// call and shared by all handlers.
const std::vector<PlayerAnimatorHandler::StateName>& PlayerAnimatorHandler::StateNames() {
    static const std::vector<StateName> names = {
        {"Base Layer.NullState", 0},
        {"Base Layer.Grounded", 0},
        {"Base Layer.Airborne", 0},
        {"Base Layer.FrontFlip", 0},
        {"Base Layer.StandUpFromBack", 0},
        {"Base Layer.StandUpFromBelly", 0},
        {"Base Layer.SittingInHelicopter", 0},
        {"Base Layer.SittingInTank", 0},
        {"Base Layer.Fly", 0},
        {"Base Layer.GlideMachine.Glide", 0},
        {"Base Layer.GlideMachine.RollFromGlide", 0},
        {"Base Layer.FightMachine.FightIdle", 0},
        {"Base Layer.FightMachine.Punch", 0},
        {"Base Layer.Magic.Magic1", 0},
        {"Base Layer.Magic.Magic2", 0},
        {"Base Layer.CarMachine.OpenCarDoor", 0},
        {"Base Layer.CarMachine.GetInCar", 0},
        {"Base Layer.CarMachine.CloseCarDoorFromInside", 0},
        {"Base Layer.CarMachine.SittingInCar", 0},
        {"Base Layer.CarMachine.GetOutOffCar", 0},
        {"Base Layer.CarMachine.CloseCarDoor", 0},
        {"Base Layer.CarMachine.ThrowOutDriver", 0},
        {"Base Layer.BikeMachine.GetOnBike", 0},
        {"Base Layer.BikeMachine.SittingOnBike", 0},
        {"Base Layer.BikeMachine.GetOffBike", 0},
        {"Base Layer.BikeMachine.ThrowOutDriver", 0},
        {"Base Layer.GyroboardMachine.GetOnGyroboard", 0},
        {"Base Layer.GyroboardMachine.StandingOnGyroboard", 0},
        {"Base Layer.GyroboardMachine.GetOffGyroboard", 0},
        {"Base Layer.GyroboardMachine.ThrowOutDriver", 0},
        {"Base Layer.SkateboardMachine.GetOnSkateboard", 0},
        {"Base Layer.SkateboardMachine.SkateboardGrounded", 0},
        {"Base Layer.SkateboardMachine.SkateboardPush", 0},
        {"Base Layer.SkateboardMachine.SkateboardJump", 0},
        {"Base Layer.SkateboardMachine.SkateboardFall", 0},
        {"Base Layer.SkateboardMachine.SkateboardLand", 0},
        {"Base Layer.SkateboardMachine.GetOffSkateboard", 0},
        {"Base Layer.SkateboardMachine.ThrowOutDriver", 0},
        {"Base Layer.BicycleMachine.GetOnBicycle", 0},
        {"Base Layer.BicycleMachine.SittingOnBicycle", 0},
        {"Base Layer.BicycleMachine.GetOffBicycle", 0},
        {"Base Layer.BicycleMachine.ThrowOutDriver", 0},
        {"Base Layer.ClimbMachine.ClimbIdle", 0},
        {"Base Layer.ClimbMachine.ClimbMove", 0},
        {"Base Layer.RopeMachine.PullToRope", 0},
        {"Base Layer.RopeMachine.PullRope", 0},
        {"GrenadeTorsoLayer.GrenadeIdle", kGrenadeLayer},
        {"GrenadeTorsoLayer.GrenadeThrow", kGrenadeLayer},
    };
    return names;
}

// These catch an entry added or lost, but not two entries swapped, which would silently drive the
// wrong parameter.
static_assert(std::size(kParameterNames) == 47);
static_assert(std::size(kBlends) == 7);

// Binding to null still fills the lists, so the slots can be indexed before Awake.
PlayerAnimatorHandler::PlayerAnimatorHandler() {
    for (size_t i = 0; i < hashes.size(); ++i)
        hashes[i] = engine::Animator::StringToHash(kParameterNames[i]);
    Bind(nullptr);
}

// Only the base and the hashes are copied. The source's states and blends are bound to its own
// animator, so the copy builds unbound ones and gets its animator in its own Awake.
PlayerAnimatorHandler::PlayerAnimatorHandler(const PlayerAnimatorHandler& other)
    : engine::MonoBehaviour(other), hashes(other.hashes) {
    Bind(nullptr);
}

// The wings are looked up through this component, the animator through the object's children; the
// second Bind replaces the unbound lists.
void PlayerAnimatorHandler::Awake() {
    wings = GetComponent<WingsAnimationHandler>();
    Bind(CustomUnityExtensions::GetComponentInChildrenSafe<engine::Animator>(gameObject()));
}

// The order matters: the machines hold copies of the states, so the states must be rebuilt for the
// new target first. Clearing destroys the old elements, so a reference into these lists must not
// be kept across a Bind.
void PlayerAnimatorHandler::Bind(engine::Animator* target) {
    animator = target;
    states.clear();
    for (const StateName& s : StateNames())
        states.emplace_back(s.path, target, s.layer);
    machines.clear();
    machines.emplace_back(std::vector<AnimatorState>{states[S::FightIdle], states[S::Punch]});
    machines.emplace_back(std::vector<AnimatorState>{states[S::Magic1], states[S::Magic2]});
    // The end of an iterator range is exclusive, hence the + 1 that takes in ThrowOutDriver.
    // Counted from zero, the car paths stand at 15 to 21 in the list, which makes seven states.
    machines.emplace_back(
        std::vector<AnimatorState>(states.begin() + S::OpenCarDoor, states.begin() + S::ThrowOutDriver + 1));
    machines.emplace_back(std::vector<AnimatorState>(states.begin() + S::GetOnBike,
                                                     states.begin() + S::ThrowOutBikeDriver + 1));
    machines.emplace_back(std::vector<AnimatorState>{states[S::ClimbIdle], states[S::ClimbMove]});
    blends.clear();
    for (const BlendSpec& b : kBlends)
        blends.emplace_back(engine::Animator::StringToHash(b.parameter), b.speed, target);
}

// Does nothing while no animator is bound. The animator is enabled before the Grounded state is
// started on it.
void PlayerAnimatorHandler::ResetStates() {
    if (!animator)
        return;
    animator->SetEnabled(true);
    GroundedState().RunPrompt();
}

// The mirrored setters also drive the wings' animator when the character has wings.

void PlayerAnimatorHandler::SetOnGround(bool v) {
    // The body's parameter is set whether or not there are wings; before Awake the wings reference
    // is empty, so a call reaches the body alone.
    SetBool(P::OnGround, v);
    if (wings)
        wings->SetOnGround(v);
}
void PlayerAnimatorHandler::SetGlide(bool v) {
    SetBool(P::Glide, v);
    if (wings)
        wings->SetGlide(v);
}
void PlayerAnimatorHandler::SetFly(bool v) {
    SetBool(P::Fly, v);
    if (wings)
        wings->SetFly(v);
}
// The fly axes go to the wings unscaled, so both animators blend on equal values.
void PlayerAnimatorHandler::SetFlyX(float v) {
    SetFloat(P::FlyX, v);
    if (wings)
        wings->SetFlyX(v);
}
void PlayerAnimatorHandler::SetFlyY(float v) {
    SetFloat(P::FlyY, v);
    if (wings)
        wings->SetFlyY(v);
}
void PlayerAnimatorHandler::SetFlyZ(float v) {
    SetFloat(P::FlyZ, v);
    if (wings)
        wings->SetFlyZ(v);
}
void PlayerAnimatorHandler::SetUseCar(bool v) {
    SetBool(P::UseCar, v);
    if (wings)
        wings->SetUseCar(v);
}

}  // namespace game
