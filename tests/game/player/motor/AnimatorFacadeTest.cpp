/*
 * Checks the animator facade against the real Human controller, then the wings that mirror part of
 * its parameters, then the lookup of gun grip records. The facade tests force a state or set a
 * parameter, step the clock where the animator has to react, and read the result back from the
 * facade or the animator. The captured log is part of the checks, because a wrong parameter name
 * or type is reported there and does not make the call fail. Facades are added after their
 * animator has its controller, since they look it up and take over its current values when they
 * are created.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/anim/Anim.h"
#include "engine/data/ContentRoot.h"
#include "engine/math/Random.h"
#include "game/player/modules/WingsAnimationHandler.h"
#include "game/player/motor/GunIKMapping.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using game::PlayerAnimatorHandler;

namespace playertest {

class AnimatorFacadeTest : public coretest::GameTest {
protected:
    AnimatorFacadeTest() {
        controller = AnimatorController::LoadResource(ContentRoot(), "Animators/Human");
        // EXPECT, because ASSERT cannot be used in a constructor. If the controller fails to load,
        // the failure is recorded and the test body still runs.
        EXPECT_TRUE(controller);
        character = Make("Character");
        // The animator sits on a child, as on a rigged model.
        animator = Make("Model", character)->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
        facade = character->AddComponent<PlayerAnimatorHandler>();
        Step();
    }

    // Kept by the fixture because tests that build a further character give its animator the same
    // controller.
    std::shared_ptr<const AnimatorController> controller;
    GameObject* character;
    Animator* animator;
    PlayerAnimatorHandler* facade;
};

using StateOf = std::function<game::AnimatorState&(PlayerAnimatorHandler&)>;

// Every named state of the facade, with the accessor that polls it.
std::vector<std::pair<std::string, StateOf>> NamedStates() {
    using H = PlayerAnimatorHandler;
    std::vector<std::pair<std::string, StateOf>> all;
    // Wraps a pointer to a member function so that accessors can sit in a list and be called on
    // whichever facade is passed in.
    auto add = [&](const char* path, game::AnimatorState& (H::*accessor)()) {
        // The accessor is captured by value, as the stored function outlives this call. The return
        // type is spelled out because a lambda would otherwise deduce a plain value and hand back
        // a copy of the state.
        all.emplace_back(path, [accessor](H& h) -> game::AnimatorState& { return (h.*accessor)(); });
    };
    add("Base Layer.NullState", &H::NullState);
    add("Base Layer.Grounded", &H::GroundedState);
    add("Base Layer.Airborne", &H::AirborneState);
    add("Base Layer.FrontFlip", &H::FrontFlipState);
    add("Base Layer.StandUpFromBack", &H::StandUpFromBackState);
    add("Base Layer.StandUpFromBelly", &H::StandUpFromBellyState);
    add("Base Layer.SittingInHelicopter", &H::SittingInHelicopterState);
    add("Base Layer.SittingInTank", &H::SittingInTankState);
    add("Base Layer.Fly", &H::FlyState);
    add("Base Layer.GlideMachine.Glide", &H::GlideState);
    add("Base Layer.GlideMachine.RollFromGlide", &H::RollFromGlideState);
    add("Base Layer.FightMachine.FightIdle", &H::FightIdleState);
    add("Base Layer.FightMachine.Punch", &H::PunchState);
    add("Base Layer.CarMachine.OpenCarDoor", &H::OpenCarDoorState);
    add("Base Layer.CarMachine.GetInCar", &H::GetInCarState);
    add("Base Layer.CarMachine.CloseCarDoorFromInside", &H::CloseCarDoorFromInsideState);
    add("Base Layer.CarMachine.SittingInCar", &H::SittingInCarState);
    add("Base Layer.CarMachine.GetOutOffCar", &H::GetOutOffCarState);
    add("Base Layer.CarMachine.CloseCarDoor", &H::CloseCarDoorState);
    // Five machines in this list have a state called ThrowOutDriver. The full path keeps them
    // apart, and each has an accessor of its own.
    add("Base Layer.CarMachine.ThrowOutDriver", &H::ThrowOutDriverState);
    add("Base Layer.BikeMachine.GetOnBike", &H::GetOnBikeState);
    add("Base Layer.BikeMachine.SittingOnBike", &H::SittingOnBikeState);
    add("Base Layer.BikeMachine.GetOffBike", &H::GetOffBikeState);
    add("Base Layer.BikeMachine.ThrowOutDriver", &H::ThrowOutBikeDriverState);
    add("Base Layer.GyroboardMachine.GetOnGyroboard", &H::GetOnGyroboardState);
    add("Base Layer.GyroboardMachine.StandingOnGyroboard", &H::StandingOnGyroboardState);
    add("Base Layer.GyroboardMachine.GetOffGyroboard", &H::GetOffGyroboardState);
    add("Base Layer.GyroboardMachine.ThrowOutDriver", &H::ThrowOutGyroboardDriverState);
    add("Base Layer.SkateboardMachine.GetOnSkateboard", &H::GetOnSkateboardState);
    add("Base Layer.SkateboardMachine.SkateboardGrounded", &H::SkateboardGroundedState);
    add("Base Layer.SkateboardMachine.SkateboardPush", &H::SkateboardPushState);
    add("Base Layer.SkateboardMachine.SkateboardJump", &H::SkateboardJumpState);
    add("Base Layer.SkateboardMachine.SkateboardFall", &H::SkateboardFallState);
    add("Base Layer.SkateboardMachine.SkateboardLand", &H::SkateboardLandState);
    add("Base Layer.SkateboardMachine.GetOffSkateboard", &H::GetOffSkateboardState);
    add("Base Layer.SkateboardMachine.ThrowOutDriver", &H::ThrowOutSkateboardDriverState);
    add("Base Layer.BicycleMachine.GetOnBicycle", &H::GetOnBicycleState);
    add("Base Layer.BicycleMachine.SittingOnBicycle", &H::SittingOnBicycleState);
    add("Base Layer.BicycleMachine.GetOffBicycle", &H::GetOffBicycleState);
    add("Base Layer.BicycleMachine.ThrowOutDriver", &H::ThrowOutBicycleDriverState);
    add("Base Layer.ClimbMachine.ClimbIdle", &H::ClimbIdleState);
    add("Base Layer.ClimbMachine.ClimbMove", &H::ClimbMoveState);
    add("Base Layer.RopeMachine.PullToRope", &H::PullToRopeState);
    add("Base Layer.RopeMachine.PullRope", &H::PullRopeState);
    add("GrenadeTorsoLayer.GrenadeIdle", &H::GrenadeIdleState);
    add("GrenadeTorsoLayer.GrenadeThrow", &H::GrenadeThrowState);
    return all;
}

TEST_F(AnimatorFacadeTest, EveryNamedStateIsBoundToItsOwnPathInTheController) {
    const auto states = NamedStates();
    // The list is compared with the facade's own names, so a state added there without an entry
    // here fails at once. The two magic states have no entry because they are reached through
    // their machine and are checked at the end.
    ASSERT_EQ(states.size() + 2, PlayerAnimatorHandler::StateNames().size());  // the magic states
    for (const auto& [path, state] : states) {
        // rfind with position 0 matches at the start of the string only, so this asks whether the
        // path begins with the grenade layer's name. That layer has index 3; the other paths
        // belong to layer 0.
        const int layer = path.rfind("GrenadeTorsoLayer", 0) == 0 ? 3 : 0;
        animator->Play(path, layer, 0.0f);
        // A millisecond lets the animator take up the state while giving it almost no time to move
        // on to another.
        Step(0.001f);
        EXPECT_TRUE(state(*facade).Running()) << path;
        // Counting over the whole list finds two accessors bound to one path. If Punch were bound
        // to FightIdle, playing FightIdle would set off both of them beside the grenade layer's
        // state and give 3.
        int running = 0;
        for (const auto& [other, otherState] : states)
            running += otherState(*facade).Running() ? 1 : 0;
        EXPECT_EQ(running, 2) << path;  // one of the base layer, one of the grenade layer
    }
    for (const char* magic : {"Base Layer.Magic.Magic1", "Base Layer.Magic.Magic2"}) {
        animator->Play(magic, 0, 0.0f);
        Step(0.001f);
        EXPECT_TRUE(facade->MagicMachine().Running()) << magic;
    }
    // The streamed message is evaluated only when the check fails, and then there is at least one
    // error, so reading element 0 of an empty list cannot happen.
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Messages(LogType::Error)[0];
}

TEST_F(AnimatorFacadeTest, VehicleDriversSeeTheirSittingStates) {
    animator->Play("Base Layer.SittingInTank", 0, 0.0f);
    Step(0.001f);
    EXPECT_TRUE(facade->SittingInTankState().Running());
    EXPECT_FALSE(facade->SittingInHelicopterState().Running());
    animator->Play("Base Layer.CarMachine.SittingInCar", 0, 0.0f);
    Step(0.001f);
    // A machine counts as running while a state inside it runs, here SittingInCar within
    // CarMachine, so callers can ask for the whole vehicle phase without naming its states.
    EXPECT_TRUE(facade->CarMachine().Running());
    EXPECT_FALSE(facade->BikeMachine().Running());
}

TEST_F(AnimatorFacadeTest, EveryParameterOfTheFacadeAndTheMotorExistsWithItsType) {
    // The controller reports an unknown name or a wrong type; none may be reported.
    facade->SetForward(1.5f);
    facade->SetIdleBlend(1);
    facade->SetJumpHeight(1);
    facade->SetOnGround(false);
    facade->TriggerFrontFlip();
    facade->TriggerStandUp();
    facade->SetGlide(true);
    facade->SetFly(false);
    facade->SetFlyX(1);
    facade->SetFlyY(1);
    facade->SetFlyZ(1);
    facade->SetFlyType(2);
    facade->SetRoll(true);
    facade->SetFight(false);
    facade->SetPunch(true);
    facade->SetKick(true);
    facade->SetContinueFightCombo(true);
    facade->SetLoopGunFire(true);
    facade->TriggerShot();
    facade->TriggerReload();
    facade->TriggerThrowGrenade();
    facade->SetMagicShield(3);
    facade->SetUseBike(false);
    facade->SetUseBicycle(false);
    facade->SetUseGyroboard(false);
    facade->SetUseSkateboard(false);
    facade->SetUseHelicopter(false);
    facade->SetUseTank(false);
    facade->SetUseCar(false);
    facade->SetThrowOutDriver(true);
    facade->SetMirrorGetInVehicle(true);
    facade->SetSItOnBicycleBlend(0.5f);
    facade->SetSkaterInAir(true);
    EXPECT_FLOAT_EQ(facade->SkaterYOffset(), 0.11f);  // the deck's height, where the rider stands
    facade->TriggerStartSkateboard();
    facade->TriggerSkaterPush();
    facade->SetClimb(false);
    facade->SetClimbMove(true);
    facade->SetFastClimbExit(true);
    facade->SetClimbExitBlend(0.5f);
    facade->SetPullToRope(false);
    facade->SetPullRope(false);
    facade->SetRescue(true);
    facade->SetInvestigate(true);
    // Blends write their parameter in Update, not in BlendTo, so both are called to bring each
    // name before the controller. One update of 1 is enough to arrive, as the WalkTree value of 1
    // at the end shows.
    for (game::AutoBlend* blend :
         {&facade->WalkTreeBlend(), &facade->StrafeX(), &facade->StrafeY(), &facade->IdleSubBlend(),
          &facade->InvestigateBlend(), &facade->GlideY(), &facade->SkaterDirection()}) {
        blend->BlendTo(1);
        blend->Update(1);
    }
    // These parameters are set on the animator itself and not through the facade, so their names
    // have to be checked separately.
    for (const char* motorFloat : {"Turn", "Jump", "JumpLeg"})
        animator->SetFloat(motorFloat, 0.5f);
    animator->SetBool("Crouch", false);
    facade->SetTorsoGunLayerWeight(0.5f);
    facade->SetLaserHandLayerWeight(0.5f);
    facade->SetGrenadeLayerWeight(0.5f);
    EXPECT_EQ(facade->GrenadeLayerWeight(), 0.5f);
    // Ties the index 3 that the state test plays the grenade paths on to the layer's name;
    // reordering the layers in the controller breaks this line first.
    EXPECT_EQ(animator->GetLayerName(3), "GrenadeTorsoLayer");
    // Has to come after all the setters above, as it judges them together. Warnings count as well
    // as errors.
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0);
    EXPECT_TRUE(facade->Glide());
    EXPECT_EQ(facade->MagicShield(), 3);
    EXPECT_EQ(animator->GetFloat("WalkTree"), 1.0f);
}

TEST_F(AnimatorFacadeTest, GunTypeRoundTripsThroughTheFloatParameter) {
    for (game::GunType gun : {game::GunType::Unknown, game::GunType::Pistol, game::GunType::Minigun,
                              game::GunType::StickyRocket}) {
        facade->SetGun(gun);
        EXPECT_EQ(facade->Gun(), gun);
    }
    // The gun is stored as its enum value in a float parameter. The loop ends on StickyRocket, so
    // 14 is that gun's number; whole numbers this small are exact in a float, which makes the way
    // back lossless.
    EXPECT_EQ(animator->GetFloat("Gun"), 14.0f);
}

TEST_F(AnimatorFacadeTest, BlendsStartAtTheParameterValueAndDone) {
    animator->SetFloat("WalkTree", 0.75f);
    // A second character is needed because the fixture's facade already exists, and a blend takes
    // its starting value when its facade is created. Here the parameter is set first and the
    // facade added afterwards.
    auto* other = Make("Other")->AddComponent<Animator>();
    other->SetRuntimeAnimatorController(controller);
    other->SetFloat("WalkTree", 0.75f);
    auto* otherFacade = other->gameObject()->AddComponent<PlayerAnimatorHandler>();
    EXPECT_EQ(otherFacade->WalkTreeBlend().TargetValue, 0.75f);
    // A blend that started unfinished would go on to move the parameter away from the value it
    // found.
    EXPECT_TRUE(otherFacade->WalkTreeBlend().Done);
}

TEST_F(AnimatorFacadeTest, ResetReenablesADisabledAnimatorAndJumpsToGroundedAtOnce) {
    // Puts the animator into another state first, so that reaching Grounded later is the work of
    // the reset and not simply the starting state.
    facade->GlideState().RunPrompt();
    Step(0.1f);
    animator->SetEnabled(false);
    facade->ResetStates();
    EXPECT_TRUE(animator->enabled());
    Step(0.02f);
    EXPECT_TRUE(facade->GroundedState().Running());
    // No transition may be left after a single 0.02 s step: the reset has to jump to Grounded, as
    // a cross-fade would still show part of the old pose.
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimatorFacadeTest, WithoutAnAnimatorTheLookupLogsAndEveryCallIsHarmless) {
    // The error is expected straight after the component is added, with no step between, so the
    // lookup runs on creation.
    auto* lonely = Make("Lonely")->AddComponent<PlayerAnimatorHandler>();
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "Component 'engine::Animator' not found in children of game object "
                             "with name 'Lonely'."));
    lonely->SetForward(1);
    // Reads 0 and not the 1 just set: the value lives in the animator, the facade keeps no copy,
    // and without an animator the setter has no effect.
    EXPECT_EQ(lonely->Forward(), 0.0f);
    EXPECT_FALSE(lonely->GroundedState().Running());
    lonely->ResetStates();
}

class WingsTest : public AnimatorFacadeTest {
protected:
    WingsTest() {
        // A small controller with one looping state, so nothing but the parameters can change. It
        // has no Roll, but it does have GlideY, and the first test below relies on both.
        auto wingsController = AnimatorController::LoadFromJson(R"({
          "parameters": [{"name": "FlyX", "type": "float"}, {"name": "FlyY", "type": "float"},
                         {"name": "FlyZ", "type": "float"}, {"name": "FlyUpDown", "type": "float"},
                         {"name": "UseCar", "type": "bool"}, {"name": "Glide", "type": "bool"},
                         {"name": "Fly", "type": "bool"}, {"name": "OnGround", "type": "bool"},
                         {"name": "FwdGlide", "type": "bool"}, {"name": "GlideY", "type": "float"},
                         {"name": "RandomState", "type": "int"}],
          "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "loop": true}]}]})",
                                                                "wings");
        winged = Make("Winged");
        auto* body = Make("Body", winged)->AddComponent<Animator>();
        body->SetRuntimeAnimatorController(controller);
        wingsAnimator = Make("Wings", winged)->AddComponent<Animator>();
        wingsAnimator->SetRuntimeAnimatorController(wingsController);
        wings = winged->AddComponent<game::WingsAnimationHandler>();
        // The handler gets its animator before the facade is added, so the facade finds the wings
        // ready. The body's animator is the one the facade has to drive as its own; the wings are
        // reached through the handler.
        wings->wingsAnimator = wingsAnimator;
        wingedFacade = winged->AddComponent<PlayerAnimatorHandler>();
        bodyAnimator = body;
    }
    GameObject* winged;
    Animator* bodyAnimator;
    Animator* wingsAnimator;
    game::WingsAnimationHandler* wings;
    PlayerAnimatorHandler* wingedFacade;
};

TEST_F(WingsTest, FlightParametersReachBothAnimatorsButNotTheGlideBlend) {
    wingedFacade->SetGlide(true);
    wingedFacade->SetUseCar(true);
    wingedFacade->SetFly(true);
    wingedFacade->SetOnGround(true);
    wingedFacade->SetFlyX(0.25f);
    wingedFacade->SetFlyY(0.5f);
    wingedFacade->SetFlyZ(0.75f);
    for (Animator* a : {bodyAnimator, wingsAnimator}) {
        EXPECT_TRUE(a->GetBool("Glide") && a->GetBool("UseCar") && a->GetBool("Fly") &&
                    a->GetBool("OnGround"));
        EXPECT_EQ(a->GetFloat("FlyX"), 0.25f);
        EXPECT_EQ(a->GetFloat("FlyY"), 0.5f);
        EXPECT_EQ(a->GetFloat("FlyZ"), 0.75f);
    }
    // Roll does not exist in the wings' controller, so passing it on would be logged. The count at
    // the end of the test turns that into a failure.
    wingedFacade->SetRoll(true);  // not a wings parameter: nothing reported
    wingedFacade->GlideY().BlendTo(1);
    wingedFacade->GlideY().Update(1);
    EXPECT_EQ(bodyAnimator->GetFloat("GlideY"), 1.0f);
    // GlideY exists on the wings too, so 0 means the blend was not passed on, not that the
    // parameter is missing.
    EXPECT_EQ(wingsAnimator->GetFloat("GlideY"), 0.0f);
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0);
}

TEST_F(WingsTest, PlaybackSpeedAndUpDownFollowTheFlightAxes) {
    struct Case {
        float x, y, z;
        float speed, upDown;
    };
    // A movement on any one axis, in either direction, raises the speed to 1.5. The up and down
    // value answers to y alone and is a flag, not the axis itself: y = -0.2 gives 1, while z = 1
    // leaves it at 0. The closing row of zeros checks that both fall back.
    for (const Case& c : {Case{0, 0, 0, 1.0f, 0}, Case{0.1f, 0, 0, 1.5f, 0}, Case{0, -0.2f, 0, 1.5f, 1},
                          Case{0, 0, 1, 1.5f, 0}, Case{0, 0, 0, 1.0f, 0}}) {
        wingedFacade->SetFlyX(c.x);
        wingedFacade->SetFlyY(c.y);
        wingedFacade->SetFlyZ(c.z);
        // The handler takes up the axes when it is stepped, so the results can be read only after
        // this.
        Step();
        EXPECT_EQ(wingsAnimator->speed(), c.speed) << c.x << " " << c.y << " " << c.z;
        EXPECT_EQ(wings->FlyUpDown(), c.upDown);
    }
}

TEST_F(WingsTest, RandomIdleIsPickedEveryTenSeconds) {
    // A fixed seed makes the picks the same on each run; otherwise twenty picks could by chance
    // all be equal and fail the test.
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 20; ++i) {
        // 41 steps of 0.25 s make 10.25 s, just over the ten-second interval, so each pass holds
        // at least one pick.
        Step(0.25f, 41);
        seen.insert(wings->RandomState());
    }
    // Compares the whole set, so it fails both when one of the two values is missing and when a
    // third turns up.
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST(GunIKMappings, FirstRecordOfTheGunOrAZeroRecord) {
    game::GunIKMappingsScriptableObject catalogue;
    game::GunIKMapping pistol(game::GunType::Pistol, nullptr);
    // Without a target the right hand's IK is off, and the rotation is still a valid identity.
    EXPECT_FALSE(pistol.useRightHandIK);
    EXPECT_EQ(pistol.rightHandIKLocalRotation, Quaternion::identity);
    // Marks the first pistol record so that it can be told from the second. The list is Rpg,
    // marked pistol, plain pistol, so the search must stop at index 1 and return the offset.
    pistol.leftHandOffset = {0, 1, 0};
    game::GunIKMapping second(game::GunType::Pistol, nullptr);
    catalogue.mappings = {game::GunIKMapping(game::GunType::Rpg, nullptr), pistol, second};
    game::GunIKMapping out(game::GunType::Minigun, nullptr);
    EXPECT_TRUE(catalogue.TryGetMapping(game::GunType::Pistol, out));
    EXPECT_EQ(out.leftHandOffset, Vector3(0, 1, 0));
    EXPECT_EQ(catalogue.GetIndex(game::GunType::Pistol), 1);
    // A failed lookup overwrites the result that the earlier success left in it, so no pistol data
    // remains.
    EXPECT_FALSE(catalogue.TryGetMapping(game::GunType::Shotgun, out));
    EXPECT_EQ(out.gunType, game::GunType::Unknown);
    EXPECT_EQ(out.leftHandOffset, Vector3::zero);
    // The rotation of a failed lookup is all zeros, not the identity that a new record has. It is
    // no usable rotation, so callers have to go by the returned bool.
    EXPECT_EQ(out.rightHandIKLocalRotation.w, 0.0f);
    EXPECT_EQ(catalogue.GetIndex(game::GunType::Shotgun), -1);
}

TEST_F(AnimatorFacadeTest, MappingWithATargetCopiesItsLocalPose) {
    Transform* target = Make("Grip", character)->transform();
    target->SetLocalPosition({0.1f, 0.2f, 0.3f});
    target->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    // A target switches the right hand's IK on. The pose is taken in the target's local space, so
    // the values match those set above wherever the character stands.
    game::GunIKMapping m(game::GunType::Carbine, target);
    EXPECT_TRUE(m.useRightHandIK);
    EXPECT_EQ(m.rightHandIKLocalPosition, Vector3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(m.rightHandIKLocalRotation, Quaternion::Euler(0, 90, 0));
}

}  // namespace playertest
