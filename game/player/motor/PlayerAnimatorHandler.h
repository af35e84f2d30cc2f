// PlayerAnimatorHandler: the animator facade of every human character (the player and the NPC humans).
// The names of the humanoid controller's parameters, states and layers live only here: callers set
// parameters through typed accessors, fire triggers, poll named states and blend layer weights. Names are
// hashed once; the states and blends are bound to the animator found below the object when it is created.
// A wings handler on the same object gets the flying parameters mirrored onto the wings' animator.
#pragma once

#include <array>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "game/core/animation/AnimatorMachine.h"
#include "game/core/animation/AnimatorState.h"
#include "game/core/animation/AutoBlend.h"
#include "game/core/services/IResetable.h"
#include "game/player/weapons/GunType.h"

namespace game {

// A forward declaration is enough because the class below merely holds a Ref to this type; a file
// that calls the wings handler must include its own header.
class WingsAnimationHandler;

// No parameter value is cached here: the inline accessors pass a slot from P to a private helper,
// which looks up the hash and reads or writes the live animator. States, groups and blends live in
// vectors instead. Their accessors index those vectors without a check, so they need a bound
// handler, while the inline parameter accessors also work without an animator: reads give 0 or
// false and writes are dropped.
class PlayerAnimatorHandler : public engine::MonoBehaviour, public IResetable {
public:
    PlayerAnimatorHandler();
    // A copy binds itself to its own animator when it is created.
    PlayerAnimatorHandler(const PlayerAnimatorHandler& other);

    void Awake() override;
    void ResetStates() override;

    // Null while no animator is bound, so callers have to test the pointer. It passes on no
    // ownership.
    engine::Animator* Animator() const { return animator.get(); }

    // Locomotion
    float Forward() const { return GetFloat(P::Forward); }
    // The value goes straight to the animator and Forward() asks the animator again, so there is
    // no second copy to keep in step.
    void SetForward(float v) { SetFloat(P::Forward, v); }
    float IdleBlend() const { return GetFloat(P::IdleBlend); }
    void SetIdleBlend(float v) { SetFloat(P::IdleBlend, v); }
    float JumpHeight() const { return GetFloat(P::JumpHeight); }
    void SetJumpHeight(float v) { SetFloat(P::JumpHeight, v); }
    bool OnGround() const { return GetBool(P::OnGround); }
    void SetOnGround(bool v);
    // Triggers have a setter but no getter. To learn whether the flip is really playing, poll
    // FrontFlipState(), as PlayerController does for its jump capsule.
    void TriggerFrontFlip() { SetTrigger(P::FrontFlip); }
    void TriggerStandUp() { SetTrigger(P::StandUp); }

    // Glide, fly, rope roll
    bool Glide() const { return GetBool(P::Glide); }
    void SetGlide(bool v);
    bool Fly() const { return GetBool(P::Fly); }
    void SetFly(bool v);
    float FlyX() const { return GetFloat(P::FlyX); }
    void SetFlyX(float v);
    float FlyY() const { return GetFloat(P::FlyY); }
    void SetFlyY(float v);
    float FlyZ() const { return GetFloat(P::FlyZ); }
    void SetFlyZ(float v);
    float FlyType() const { return GetFloat(P::FlyType); }
    void SetFlyType(float v) { SetFloat(P::FlyType, v); }
    bool Roll() const { return GetBool(P::Roll); }
    void SetRoll(bool v) { SetBool(P::Roll, v); }

    // Melee
    bool Fight() const { return GetBool(P::Fight); }
    void SetFight(bool v) { SetBool(P::Fight, v); }
    bool Punch() const { return GetBool(P::Punch); }
    void SetPunch(bool v) { SetBool(P::Punch, v); }
    bool Kick() const { return GetBool(P::Kick); }
    void SetKick(bool v) { SetBool(P::Kick, v); }
    bool ContinueFightCombo() const { return GetBool(P::ContinueFightCombo); }
    void SetContinueFightCombo(bool v) { SetBool(P::ContinueFightCombo, v); }

    // Guns and grenades; "Gun" holds the gun type's number.
    GunType Gun() const { return static_cast<GunType>(static_cast<int>(GetFloat(P::Gun))); }
    // The enum travels as a float and Gun() truncates it back, which is exact for small whole
    // numbers: type 3 is stored as 3.0 and read as 3. The parameter must therefore be set outright
    // and not blended, since 2.9 would read back as type 2. Without an animator, Gun() gives the
    // type numbered 0.
    void SetGun(GunType v) { SetFloat(P::Gun, static_cast<float>(static_cast<int>(v))); }
    bool LoopGunFire() const { return GetBool(P::LoopGunFire); }
    void SetLoopGunFire(bool v) { SetBool(P::LoopGunFire, v); }
    void TriggerShot() { SetTrigger(P::Shot); }
    void TriggerReload() { SetTrigger(P::Reload); }
    void TriggerThrowGrenade() { SetTrigger(P::ThrowGrenade); }

    // Powers
    int MagicShield() const { return GetInt(P::MagicShield); }
    // The one parameter here that goes through the integer helpers; without an animator it reads
    // as 0.
    void SetMagicShield(int v) { SetInt(P::MagicShield, v); }

    // Vehicles ("UseTank" serves the tank, the airplane and the mech).
    bool UseCar() const { return GetBool(P::UseCar); }
    void SetUseCar(bool v);
    bool UseBike() const { return GetBool(P::UseBike); }
    // Writes this one flag and clears none of the other vehicle flags, so whoever switches
    // vehicles has to reset the flag that was set before.
    void SetUseBike(bool v) { SetBool(P::UseBike, v); }
    bool UseBicycle() const { return GetBool(P::UseBicycle); }
    void SetUseBicycle(bool v) { SetBool(P::UseBicycle, v); }
    bool UseGyroboard() const { return GetBool(P::UseGyroboard); }
    void SetUseGyroboard(bool v) { SetBool(P::UseGyroboard, v); }
    bool UseSkateboard() const { return GetBool(P::UseSkateboard); }
    void SetUseSkateboard(bool v) { SetBool(P::UseSkateboard, v); }
    bool UseHelicopter() const { return GetBool(P::UseHelicopter); }
    void SetUseHelicopter(bool v) { SetBool(P::UseHelicopter, v); }
    bool UseTank() const { return GetBool(P::UseTank); }
    void SetUseTank(bool v) { SetBool(P::UseTank, v); }
    bool ThrowOutDriver() const { return GetBool(P::ThrowOutDriver); }
    void SetThrowOutDriver(bool v) { SetBool(P::ThrowOutDriver, v); }
    bool MirrorGetInVehicle() const { return GetBool(P::MirrorGetInVehicle); }
    void SetMirrorGetInVehicle(bool v) { SetBool(P::MirrorGetInVehicle, v); }
    float SItOnBicycleBlend() const { return GetFloat(P::SitOnBicycleBlend); }
    void SetSItOnBicycleBlend(float v) { SetFloat(P::SitOnBicycleBlend, v); }
    bool SkaterInAir() const { return GetBool(P::SkaterInAir); }
    void SetSkaterInAir(bool v) { SetBool(P::SkaterInAir, v); }
    // There is no setter for this parameter: game code can read the value the animator holds but
    // not push one through this class.
    float SkaterYOffset() const { return GetFloat(P::SkaterYOffset); }
    void TriggerStartSkateboard() { SetTrigger(P::StartSkateboard); }
    void TriggerSkaterPush() { SetTrigger(P::SkaterPush); }

    // Climb and rope
    bool Climb() const { return GetBool(P::Climb); }
    void SetClimb(bool v) { SetBool(P::Climb, v); }
    bool ClimbMove() const { return GetBool(P::ClimbMove); }
    void SetClimbMove(bool v) { SetBool(P::ClimbMove, v); }
    bool FastClimbExit() const { return GetBool(P::FastClimbExit); }
    void SetFastClimbExit(bool v) { SetBool(P::FastClimbExit, v); }
    float ClimbExitBlend() const { return GetFloat(P::ClimbExitBlend); }
    void SetClimbExitBlend(float v) { SetFloat(P::ClimbExitBlend, v); }
    bool PullToRope() const { return GetBool(P::PullToRope); }
    void SetPullToRope(bool v) { SetBool(P::PullToRope, v); }
    bool PullRope() const { return GetBool(P::PullRope); }
    void SetPullRope(bool v) { SetBool(P::PullRope, v); }

    // NPC poses
    bool Rescue() const { return GetBool(P::Rescue); }
    void SetRescue(bool v) { SetBool(P::Rescue, v); }
    bool Investigate() const { return GetBool(P::Investigate); }
    void SetInvestigate(bool v) { SetBool(P::Investigate, v); }

    // Blended float parameters; their owners call Update each frame.
    AutoBlend& WalkTreeBlend() { return blends[B::WalkTree]; }
    // The reference gives access to the stored blend itself. BlendTo merely sets a target, so a
    // caller that forgets Update(dt) sees no movement. For both strafe blends PlayerController
    // sets the targets in its FixedUpdate and advances them in its Update.
    AutoBlend& StrafeX() { return blends[B::StrafeX]; }
    AutoBlend& StrafeY() { return blends[B::StrafeY]; }
    AutoBlend& IdleSubBlend() { return blends[B::IdleSubBlend]; }
    // PlayerController advances the walk tree, idle and strafe blends. It does not advance this
    // one, GlideY or SkaterDirection, so the code that sets their targets has to step them too.
    AutoBlend& InvestigateBlend() { return blends[B::InvestigateBlend]; }
    AutoBlend& GlideY() { return blends[B::GlideY]; }
    AutoBlend& SkaterDirection() { return blends[B::SkaterDirection]; }

    // Layer weights: 1 the torso gun layer, 2 the laser hand layer, 3 the grenade torso layer.
    float TorsoGunLayerWeight() const { return LayerWeight(1); }
    // The layer numbers are positions in the animator controller, not hashed names. If its layers
    // are reordered, these accessors still compile but weight the wrong layer.
    void SetTorsoGunLayerWeight(float w) { SetLayerWeight(1, w); }
    float LaserHandLayerWeight() const { return LayerWeight(2); }
    void SetLaserHandLayerWeight(float w) { SetLayerWeight(2, w); }
    float GrenadeLayerWeight() const { return LayerWeight(3); }
    void SetGrenadeLayerWeight(float w) { SetLayerWeight(3, w); }

    // Named states
    AnimatorState& NullState() { return states[S::NullState]; }
    // These accessors return references into a vector. Fetch the state when it is needed instead
    // of keeping the reference, because refilling the vector on a new bind could leave a kept one
    // dangling.
    AnimatorState& GroundedState() { return states[S::Grounded]; }
    // PlayerController times its jump capsule by this state and FrontFlipState(), with a delay of
    // 0.5 for this one and 1.3 for the flip.
    AnimatorState& AirborneState() { return states[S::Airborne]; }
    AnimatorState& FrontFlipState() { return states[S::FrontFlip]; }
    AnimatorState& StandUpFromBackState() { return states[S::StandUpFromBack]; }
    AnimatorState& StandUpFromBellyState() { return states[S::StandUpFromBelly]; }
    AnimatorState& SittingInHelicopterState() { return states[S::SittingInHelicopter]; }
    AnimatorState& SittingInTankState() { return states[S::SittingInTank]; }
    AnimatorState& FlyState() { return states[S::Fly]; }
    AnimatorState& GlideState() { return states[S::Glide]; }
    // PlayerController blocks the character's rotation while this state is running or is the next
    // one.
    AnimatorState& RollFromGlideState() { return states[S::RollFromGlide]; }
    AnimatorState& FightIdleState() { return states[S::FightIdle]; }
    AnimatorState& PunchState() { return states[S::Punch]; }
    AnimatorState& OpenCarDoorState() { return states[S::OpenCarDoor]; }
    AnimatorState& GetInCarState() { return states[S::GetInCar]; }
    AnimatorState& CloseCarDoorFromInsideState() { return states[S::CloseCarDoorFromInside]; }
    AnimatorState& SittingInCarState() { return states[S::SittingInCar]; }
    AnimatorState& GetOutOffCarState() { return states[S::GetOutOffCar]; }
    AnimatorState& CloseCarDoorState() { return states[S::CloseCarDoor]; }
    AnimatorState& ThrowOutDriverState() { return states[S::ThrowOutDriver]; }
    AnimatorState& GetOnBikeState() { return states[S::GetOnBike]; }
    AnimatorState& SittingOnBikeState() { return states[S::SittingOnBike]; }
    AnimatorState& GetOffBikeState() { return states[S::GetOffBike]; }
    AnimatorState& ThrowOutBikeDriverState() { return states[S::ThrowOutBikeDriver]; }
    AnimatorState& GetOnGyroboardState() { return states[S::GetOnGyroboard]; }
    AnimatorState& StandingOnGyroboardState() { return states[S::StandingOnGyroboard]; }
    AnimatorState& GetOffGyroboardState() { return states[S::GetOffGyroboard]; }
    AnimatorState& ThrowOutGyroboardDriverState() { return states[S::ThrowOutGyroboardDriver]; }
    AnimatorState& GetOnSkateboardState() { return states[S::GetOnSkateboard]; }
    AnimatorState& SkateboardGroundedState() { return states[S::SkateboardGrounded]; }
    AnimatorState& SkateboardPushState() { return states[S::SkateboardPush]; }
    AnimatorState& SkateboardJumpState() { return states[S::SkateboardJump]; }
    AnimatorState& SkateboardFallState() { return states[S::SkateboardFall]; }
    AnimatorState& SkateboardLandState() { return states[S::SkateboardLand]; }
    AnimatorState& GetOffSkateboardState() { return states[S::GetOffSkateboard]; }
    AnimatorState& ThrowOutSkateboardDriverState() { return states[S::ThrowOutSkateboardDriver]; }
    AnimatorState& GetOnBicycleState() { return states[S::GetOnBicycle]; }
    AnimatorState& SittingOnBicycleState() { return states[S::SittingOnBicycle]; }
    AnimatorState& GetOffBicycleState() { return states[S::GetOffBicycle]; }
    AnimatorState& ThrowOutBicycleDriverState() { return states[S::ThrowOutBicycleDriver]; }
    AnimatorState& ClimbIdleState() { return states[S::ClimbIdle]; }
    AnimatorState& ClimbMoveState() { return states[S::ClimbMove]; }
    AnimatorState& PullToRopeState() { return states[S::PullToRope]; }
    AnimatorState& PullRopeState() { return states[S::PullRope]; }
    AnimatorState& GrenadeIdleState() { return states[S::GrenadeIdle]; }
    AnimatorState& GrenadeThrowState() { return states[S::GrenadeThrow]; }

    // State groups
    AnimatorMachine& FightMachine() { return machines[M::Fight]; }
    AnimatorMachine& MagicMachine() { return machines[M::Magic]; }
    AnimatorMachine& CarMachine() { return machines[M::Car]; }
    AnimatorMachine& BikeMachine() { return machines[M::Bike]; }
    AnimatorMachine& ClimbMachine() { return machines[M::Climb]; }

    // The full path of every named state with its layer, in declaration order (for content checks).
    struct StateName {
        // The entry does not own its text, so the pointer must refer to storage that lives as long
        // as the list, such as a string literal.
        const char* path;
        int layer;
    };
    // Static, so a check can walk the list without a character or an animator. The position of an
    // entry is its number in S: entry 0 belongs to NullState and entry 1 to Grounded.
    static const std::vector<StateName>& StateNames();

private:
    // Parameter slots, in the order of the name table.
    struct P {
        // A plain enum inside a struct keeps the names scoped, yet converts to int so that a slot
        // can index an array without a cast. The price is that the compiler cannot catch a slot
        // from the wrong set: P::Fly is 7 while S::Fly is 8.
        enum : int {
            Forward,
            IdleBlend,
            JumpHeight,
            OnGround,
            FrontFlip,
            StandUp,
            Glide,
            Fly,
            FlyX,
            FlyY,
            FlyZ,
            FlyType,
            Roll,
            Fight,
            Punch,
            Kick,
            ContinueFightCombo,
            Gun,
            LoopGunFire,
            Shot,
            Reload,
            ThrowGrenade,
            MagicShield,
            UseCar,
            UseBike,
            UseBicycle,
            UseGyroboard,
            UseSkateboard,
            UseHelicopter,
            UseTank,
            ThrowOutDriver,
            MirrorGetInVehicle,
            SitOnBicycleBlend,
            SkaterInAir,
            SkaterYOffset,
            StartSkateboard,
            SkaterPush,
            Climb,
            ClimbMove,
            FastClimbExit,
            ClimbExitBlend,
            PullToRope,
            PullRope,
            Rescue,
            Investigate,
            // GlideY and SkaterDirection have a slot here as well as a blend of the same name in
            // B. The public accessors of those names return the blend, not the raw parameter.
            GlideY,
            SkaterDirection,
            // Has to stay last, since its value, 47, is the size of the hash array. A new slot
            // goes before it, and its name goes to the same position in the name table.
            Count
        };
    };
    // Blends
    struct B {
        // These numbers index the blends vector and have nothing to do with the parameter slots:
        // B::GlideY is 5 but P::GlideY is 45.
        enum : int {
            WalkTree,
            StrafeX,
            StrafeY,
            IdleSubBlend,
            InvestigateBlend,
            GlideY,
            SkaterDirection,
            Count
        };
    };
    // States, in the order of StateNames().
    struct S {
        // Inserting a state in the middle shifts every number after it, so StateNames() needs the
        // same insertion. Otherwise the accessors would quietly return neighbouring states.
        enum : int {
            NullState,
            Grounded,
            Airborne,
            FrontFlip,
            StandUpFromBack,
            StandUpFromBelly,
            SittingInHelicopter,
            SittingInTank,
            Fly,
            Glide,
            RollFromGlide,
            FightIdle,
            Punch,
            // Magic1 and Magic2 have no accessor of their own, but their slots cannot simply be
            // dropped: they keep OpenCarDoor and the states after it aligned with the name list.
            Magic1,
            Magic2,
            OpenCarDoor,
            GetInCar,
            CloseCarDoorFromInside,
            SittingInCar,
            GetOutOffCar,
            CloseCarDoor,
            ThrowOutDriver,
            GetOnBike,
            SittingOnBike,
            GetOffBike,
            ThrowOutBikeDriver,
            GetOnGyroboard,
            StandingOnGyroboard,
            GetOffGyroboard,
            ThrowOutGyroboardDriver,
            GetOnSkateboard,
            SkateboardGrounded,
            SkateboardPush,
            SkateboardJump,
            SkateboardFall,
            SkateboardLand,
            GetOffSkateboard,
            ThrowOutSkateboardDriver,
            GetOnBicycle,
            SittingOnBicycle,
            GetOffBicycle,
            ThrowOutBicycleDriver,
            ClimbIdle,
            ClimbMove,
            PullToRope,
            PullRope,
            GrenadeIdle,
            GrenadeThrow,
            // Equals 48, the number of entries the name list must have for each state accessor to
            // find its element.
            Count
        };
    };
    // Positions of the state groups in the machines vector. Fight is 0 and Climb is 4, so the
    // vector needs five elements before the group accessors may be used.
    struct M {
        enum : int { Fight, Magic, Car, Bike, Climb, Count };
    };

    // Binds the states, groups and blends to an animator (nothing until the component is created).
    void Bind(engine::Animator* animator);

    // The slot must be below P::Count, because the array access is not checked. A missing animator
    // reads as 0, so callers need no guard of their own.
    float GetFloat(int p) const { return animator ? animator->GetFloat(hashes[p]) : 0.0f; }
    // Without an animator the value is dropped, not queued, so something set before binding has to
    // be set again afterwards.
    void SetFloat(int p, float v) {
        if (animator)
            animator->SetFloat(hashes[p], v);
    }
    // The short circuit keeps the call off a null animator. A missing one reads as false, which
    // makes OnGround() report a character off the ground.
    bool GetBool(int p) const { return animator && animator->GetBool(hashes[p]); }
    void SetBool(int p, bool v) {
        if (animator)
            animator->SetBool(hashes[p], v);
    }
    int GetInt(int p) const { return animator ? animator->GetInteger(hashes[p]) : 0; }
    void SetInt(int p, int v) {
        if (animator)
            animator->SetInteger(hashes[p], v);
    }
    // A trigger fired while no animator is bound is lost and does not fire later.
    void SetTrigger(int p) {
        if (animator)
            animator->SetTrigger(hashes[p]);
    }
    // Takes the layer index as it is, without a lookup in the hash array.
    float LayerWeight(int layer) const { return animator ? animator->GetLayerWeight(layer) : 0.0f; }
    void SetLayerWeight(int layer, float w) {
        if (animator)
            animator->SetLayerWeight(layer, w);
    }

    // Element p is the hash of parameter slot p. The braces start the array at zero, so it must be
    // filled before a helper is used with an animator.
    std::array<int, P::Count> hashes{};

    // Runtime state
    engine::Ref<engine::Animator> animator;
    // May be empty, so test it before mirroring a value to the wings.
    engine::Ref<WingsAnimationHandler> wings;
    // Indexed by S. Unlike the fixed hash array, this vector and the two below start out empty and
    // have to be filled in the order of their enums.
    std::vector<AnimatorState> states;
    std::vector<AnimatorMachine> machines;
    // Indexed by B. A blend carries its own target, so this is state held in the handler and not
    // in the animator.
    std::vector<AutoBlend> blends;
};

}  // namespace game
