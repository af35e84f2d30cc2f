/*
 * Tests a melee strike from both ends: how the attacker picks and runs movements, and how the
 * victim reacts. A key press or a direct Control call starts a movement, its strike reaches the
 * victim's HitHandler, and the resolver turns height, power and angle into a named reaction that
 * begins one frame later. Grabs leave this path and make both characters copy a simulated pair.
 * The fixtures build on one another, so the choice tests inherit the simulated pair from the grab
 * tests. Most checks depend on frame order, because accepting a hit and playing its reaction
 * happen in different frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioVoice.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/health/DamageTypes.h"
#include "game/player/melee/AnimationSimulator.h"
#include "game/player/melee/FightSoundsScriptableObject.h"
#include "game/player/melee/SimulatedCharacter.h"
#include "game/player/powers/MagicShield.h"
#include "tests/game/player/Fakes.h"
#include "tests/game/player/MeleeScene.h"

using namespace engine;
using game::BasicHitSide;
using game::FightHitHeight;
using game::FightHitPower;

namespace playertest {

namespace {

// Answers the block request from a flag the test sets and counts storm calls, reporting each one
// as successful.
class FakeShield : public game::MagicShield {
public:
    bool blocks = false;
    int storms = 0;
    bool IsInjuryBlockRequest() override { return blocks; }
    bool ActivateLightningStorm() override {
        ++storms;
        return true;
    }
};

// Damage is fixed at 10 because these tests vary the reaction and not the health lost. The offset
// is in degrees and shifts the angle from which the strike is judged.
game::FightHitDefinition Hit(FightHitHeight height, FightHitPower power, float offset = 0.0f) {
    game::FightHitDefinition hit;
    hit.damage = 10;
    hit.height = height;
    hit.power = power;
    hit.yAngleOffset = offset;
    return hit;
}

}  // namespace

class MeleeTest : public MeleeScene {};

TEST_F(MeleeTest, TheSideOfAStrikeFollowsTheAngleWithItsBoundaries) {
    struct Case {
        FightHitHeight height;
        FightHitPower power;
        float angle;
        BasicHitSide side;
    };
    const FightHitHeight H = FightHitHeight::High, M = FightHitHeight::Mid;
    const FightHitPower W = FightHitPower::Weak, S = FightHitPower::Stagger;
    // For most strikes the quarters are front below 45, right from 45 up to but not including 135,
    // back from 135, and left from 225 through 315, so 315 is still left and 315.1 is front. A
    // high stagger has two halves instead: 90 through 270 is back and the rest is front. The last
    // case shows that a middle stagger at 90 keeps the four-way split.
    for (const Case& c : {Case{M, W, 0, BasicHitSide::Front}, Case{M, W, 44.9f, BasicHitSide::Front},
                          Case{M, W, 45, BasicHitSide::Right}, Case{M, W, 134.9f, BasicHitSide::Right},
                          Case{M, W, 135, BasicHitSide::Back}, Case{M, W, 180, BasicHitSide::Back},
                          Case{M, W, 225, BasicHitSide::Left}, Case{M, W, 315, BasicHitSide::Left},
                          Case{M, W, 315.1f, BasicHitSide::Front}, Case{H, S, 89.9f, BasicHitSide::Front},
                          Case{H, S, 90, BasicHitSide::Back}, Case{H, S, 270, BasicHitSide::Back},
                          Case{H, S, 270.1f, BasicHitSide::Front}, Case{M, S, 90, BasicHitSide::Right}})
        EXPECT_EQ(game::HitResolver::Side(c.height, c.power, c.angle), c.side) << c.angle;
}

TEST_F(MeleeTest, TheResolverPicksTheReactionForHeightPowerAndTheAggressorsSide) {
    GameObject* victim = Make("Victim");
    GameObject* aggressor = Make("Aggressor");
    struct Case {
        Vector3 at;
        game::FightHitDefinition hit;
        const char* tid;
    };
    // The victim stands unrotated at the origin facing +z, so an aggressor at x = 2 is at 90
    // degrees. That gives right for a middle strike but back for a high stagger. In the fifth case
    // the aggressor is straight ahead at 0 and the offset of 90 makes it right. The last case
    // raises the aggressor 3 m to show that height plays no part in the angle.
    for (const Case& c :
         {Case{{0, 0, -2}, Hit(FightHitHeight::Mid, FightHitPower::Weak), "HitMidBackWeak"},
          Case{{2, 0, 0}, Hit(FightHitHeight::Mid, FightHitPower::Medium), "HitMidRightMedium"},
          Case{{-2, 0, 0}, Hit(FightHitHeight::Mid, FightHitPower::Stagger), "HitMidLeftStagger"},
          Case{{2, 0, 0}, Hit(FightHitHeight::High, FightHitPower::Stagger), "HitHighBackStagger"},
          Case{{0, 0, 2}, Hit(FightHitHeight::High, FightHitPower::Weak, 90), "HitHighRightWeak"},
          Case{{0, 3, 2}, Hit(FightHitHeight::High, FightHitPower::Weak), "HitHighFrontWeak"}}) {
        aggressor->transform()->SetPosition(c.at);
        const game::FightMovementDefinition* reaction =
            resolver->ResolveHit(c.hit, aggressor->transform(), victim->transform());
        ASSERT_NE(reaction, nullptr) << c.tid;
        EXPECT_EQ(reaction->tid, c.tid);
    }
    // The table has no high medium reaction.
    EXPECT_EQ(resolver->ResolveHit(Hit(FightHitHeight::High, FightHitPower::Medium), aggressor->transform(),
                                   victim->transform()),
              nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(MeleeTest, AMissingReactionInTheCatalogueIsNamed) {
    game::FightMovementDefinitions partial;
    // One reaction is kept and the other 17 must be reported, each with its own error. Init has to
    // run after the swap, because it is what checks the list.
    partial.hitDefinitions = {catalogue->hitDefinitions.front()};
    resolver->definitions = &partial;
    resolver->Init();
    EXPECT_EQ(log.Count(LogType::Error), 17);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "Hit reaction 'HitMidRightMedium' is missing from the fight movements."));
}

TEST_F(MeleeTest, ATapPunchesTheNpcInTheZoneOnceAndItReactsFromTheFront) {
    Fighter({"PunchCombo"});
    GameObject* npc = Pedestrian({0, 0, 1.0f}, 180);
    auto* health = npc->GetComponent<game::Health>();
    auto* hits = npc->GetComponent<game::HitHandler>();
    Step(0.02f, 5);
    Press(KeyCode::J);
    // Pressing, stepping one frame and releasing makes a tap: the key is down for a single frame.
    Step(0.02f);
    Release(KeyCode::J);
    Step(0.02f);
    EXPECT_TRUE(fight->Running());
    EXPECT_EQ(fight->Target(), npc->transform());
    // A set is enough, as the question is which clips ran before the hit and not how often they
    // were seen.
    std::set<std::string> played;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (const game::AnimationDefinition* a = fight->MovementHandler()->AnimationDefinition())
                played.insert(a->name);
            return Lost(health) > 0;
        },
        1.0f));
    EXPECT_FLOAT_EQ(Lost(health), 20);  // the first strike of the combo
    // The strike that landed sounds one of the fight's strike sounds.
    ASSERT_NE(fight->fightSounds, nullptr);
    std::vector<AudioVoice> voices;
    fight->audioSource->CollectVoices(voices, 1.0f);
    const auto& strikes = fight->fightSounds->strikeClips;
    // The fight holds a list of strike clips, so a voice playing any one of them is accepted.
    EXPECT_TRUE(std::any_of(voices.begin(), voices.end(), [&](const AudioVoice& v) {
        return std::find(strikes.begin(), strikes.end(), v.clip) != strikes.end();
    }));
    // The victim has accepted the strike but its reaction is still pending; it needs this frame to
    // become the current one.
    Step(0.02f);
    EXPECT_EQ(ReactionTid(hits), "HitHighFrontWeak");
    Step(0.02f, 5);
    // The animator may still be blending into the reaction, in which case it is the next state and
    // not yet the current one, so either is accepted.
    EXPECT_TRUE(npc->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
                    "Base Layer.AdvancedFightMachine.HitHighFrontWeak") ||
                npc->GetComponent<Animator>()->GetNextAnimatorStateInfo(0).IsName(
                    "Base Layer.AdvancedFightMachine.HitHighFrontWeak"));

    // Without the attack held the combo goes no further than its first punch.
    StepUntil([&] { return fight->MovementHandler()->Definition() == nullptr; }, 2.0f);
    Step(0.02f, 30);
    EXPECT_EQ(played, std::set<std::string>{"PunchLeft"});
    EXPECT_FLOAT_EQ(Lost(health), 20);
}

TEST_F(MeleeTest, ATapDuringAPunchHoldsTheComboForAThirdOfASecond) {
    Fighter({"PunchCombo"});
    Pedestrian({0, 0, 1.0f}, 180);
    Step(0.02f, 5);
    Press(KeyCode::J);
    Step(0.02f);
    Release(KeyCode::J);
    ASSERT_NE(fight->MovementHandler()->Definition(), nullptr);
    // Ten frames into the first punch the combo flag is still clear: the tap that starts a
    // movement does not also ask for the next step.
    Step(0.02f, 9);
    auto* facade = fight->GetComponent<game::PlayerAnimatorHandler>();
    EXPECT_FALSE(facade->ContinueFightCombo());
    Press(KeyCode::J);
    Step(0.02f);
    Release(KeyCode::J);
    // Counted from the frame that saw the second tap, the flag is still set after 13 frames (0.26
    // s) and cleared after 15 (0.30 s). A different frame time or hold time moves this window.
    Step(0.02f, 13);
    EXPECT_TRUE(facade->ContinueFightCombo());
    Step(0.02f, 2);
    EXPECT_FALSE(facade->ContinueFightCombo());
    // The flag has already lapsed, yet the request made while it was set still carries the combo
    // on to its second punch.
    ASSERT_TRUE(StepUntil(
        [&] {
            return fight->MovementHandler()->AnimationDefinition() &&
                   fight->MovementHandler()->AnimationDefinition()->name == "PunchRight";
        },
        0.5f));
}

TEST_F(MeleeTest, HoldingTheAttackRunsTheWholeComboAndTheLastStrikeStaggers) {
    GameObject* player = Fighter({"PunchCombo"});
    GameObject* npc = Pedestrian({0, 0, 1.0f}, 180);
    auto* health = npc->GetComponent<game::Health>();
    Step(0.02f, 5);
    Press(KeyCode::J);
    std::vector<std::string> played;
    // The clip name is recorded before the loss is tested, so the punch that brings the total to
    // 85 is in the list. Comparing with the last entry keeps one entry per clip although each runs
    // for many frames.
    StepUntil(
        [&] {
            const game::AnimationDefinition* a = fight->MovementHandler()->AnimationDefinition();
            if (a && (played.empty() || played.back() != a->name))
                played.push_back(a->name);
            return Lost(health) >= 85;
        },
        3.0f);
    Release(KeyCode::J);
    EXPECT_EQ(played, (std::vector<std::string>{"PunchLeft", "PunchRight", "PunchFinish"}));
    EXPECT_FLOAT_EQ(Lost(health), 20 + 25 + 40);
    Step(0.02f);
    EXPECT_EQ(ReactionTid(npc->GetComponent<game::HitHandler>()), "HitHighFrontStagger");
    // The stagger pushes the victim along the attacker's facing at 1 m/s.
    const Vector3 push = npc->GetComponent<game::CharacterControl>()->ExtraVelocity();
    const Vector3 facing = player->transform()->forward();
    EXPECT_NEAR(push.x, facing.x, 1e-3f);
    EXPECT_NEAR(push.z, facing.z, 1e-3f);
}

TEST_F(MeleeTest, ThePlayerLeavesMeleeFourSecondsAfterLosingEveryTarget) {
    Fighter({"Jab"});
    Step(0.02f, 5);
    Press(KeyCode::J);
    Step(0.02f);
    Release(KeyCode::J);
    // The start must be seen first. The definition is null before the movement begins too, so
    // waiting for null alone would succeed at once and start the clock early.
    ASSERT_TRUE(StepUntil([&] { return fight->MovementHandler()->Definition() != nullptr; }, 0.5f));
    ASSERT_TRUE(StepUntil([&] { return fight->MovementHandler()->Definition() == nullptr; }, 2.0f));
    const float ended = Time::time();
    // The limit of 6 s lies well beyond the expected 4, so a fighter that never leaves melee fails
    // the check below instead of hanging the test.
    StepUntil([&] { return !fight->Running(); }, 6.0f);
    EXPECT_NEAR(Time::time() - ended, 4.0f, 0.1f);
}

TEST_F(MeleeTest, AStrikeDuringTheFightersOwnReactionDoesNothing) {
    Fighter({"Jab"});
    GameObject* npc = Pedestrian({0, 0, 1.0f}, 180);
    auto* health = npc->GetComponent<game::Health>();
    Step(0.02f, 5);
    fight->Run();
    // Starts the jab without a key press, so everything from here to the strike happens within a
    // single frame.
    fight->Control(true, true, false);
    ASSERT_NE(fight->MovementHandler()->Definition(), nullptr);
    // The player is struck: its own reaction is pending.
    auto* own = fight->GetComponent<game::HitHandler>();
    ASSERT_TRUE(own->HandleHit(Hit(FightHitHeight::Mid, FightHitPower::Weak), npc->transform()));
    // Calls the strike handler by hand with the NPC in front. No frame is stepped after the hit
    // above, so the fighter's reaction is still pending, and that alone must cancel the strike.
    fight->OnStrike(0);
    EXPECT_FLOAT_EQ(Lost(health), 0);
}

// The victim's side of a strike, called directly.
class HitHandlerTest : public MeleeScene {
protected:
    // The attacker stands 2 m ahead of the victim and is turned to face it. An unshifted strike
    // therefore comes from the front and pushes towards -z.
    void SetUp() override {
        attacker = Make("Attacker");
        attacker->transform()->SetPosition({0, 0, 2});
        attacker->transform()->SetEulerAngles({0, 180, 0});
    }
    // Builds a new victim on each call and keeps the latest in the field. The setup function can
    // add components while the character is being built, and two frames pass before the handler is
    // returned.
    game::HitHandler* Victim(const std::function<void(GameObject*)>& setup = {}) {
        victim = Pedestrian({0, 0, 0}, 0, setup);
        Step(0.02f, 2);
        return victim->GetComponent<game::HitHandler>();
    }
    GameObject* attacker = nullptr;
    GameObject* victim = nullptr;
};

TEST_F(HitHandlerTest, GlidingClimbingOrFlyingCharactersFallAtAnyAcceptedStrike) {
    // Each round gets a fresh victim, since the last one is already a ragdoll and would refuse the
    // strike. All three modules are present every time and one is switched on.
    for (int module = 0; module < 3; ++module) {
        FakeModule<game::GlideController>* glide = nullptr;
        FakeModule<game::ClimbController>* climb = nullptr;
        FakeModule<game::FlyController>* fly = nullptr;
        game::HitHandler* hits = Victim([&](GameObject* o) {
            glide = o->AddComponent<FakeGlide>();
            climb = o->AddComponent<FakeClimb>();
            fly = o->AddComponent<FakeFly>();
        });
        (module == 0 ? glide->on : module == 1 ? climb->on : fly->on) = true;
        // The strike counts as accepted, but the character falls at once in place of a reaction,
        // which is why the handler is not running.
        EXPECT_TRUE(hits->HandleHit(Hit(FightHitHeight::High, FightHitPower::Weak), attacker->transform()));
        EXPECT_TRUE(victim->GetComponent<game::RagdollHelper>()->Ragdolled()) << module;
        EXPECT_FALSE(hits->Running());
        // A ragdolled character refuses the next strike.
        EXPECT_FALSE(hits->HandleHit(Hit(FightHitHeight::High, FightHitPower::Weak), attacker->transform()));
    }
}

TEST_F(HitHandlerTest, OnTheRopeAPullOnlyDropsTheCharacterOffTheRope) {
    FakeRope* rope = nullptr;
    game::HitHandler* hits = Victim([&](GameObject* o) { rope = o->AddComponent<FakeRope>(); });
    rope->on = true;
    victim->GetComponent<game::PlayerAnimatorHandler>()->SetPullRope(true);
    EXPECT_TRUE(hits->HandleHit(Hit(FightHitHeight::Mid, FightHitPower::Weak), attacker->transform()));
    // While the rope is pulling, the strike stops the rope once and leaves the character upright.
    EXPECT_EQ(rope->stops, 1);
    EXPECT_FALSE(victim->GetComponent<game::RagdollHelper>()->Ragdolled());

    // Switched on again so that the second strike also finds the character on the rope. With no
    // pull the result is a ragdoll, so this half has to come last.
    rope->on = true;
    victim->GetComponent<game::PlayerAnimatorHandler>()->SetPullRope(false);
    EXPECT_TRUE(hits->HandleHit(Hit(FightHitHeight::Mid, FightHitPower::Weak), attacker->transform()));
    EXPECT_TRUE(victim->GetComponent<game::RagdollHelper>()->Ragdolled());
}

TEST_F(HitHandlerTest, AShieldThatBlocksInjuriesRefusesTheStrike) {
    FakeShield* shield = nullptr;
    game::HitHandler* hits = Victim([&](GameObject* o) { shield = o->AddComponent<FakeShield>(); });
    shield->blocks = true;
    EXPECT_FALSE(hits->HandleHit(Hit(FightHitHeight::Mid, FightHitPower::Weak), attacker->transform()));
    EXPECT_FALSE(hits->Running());
    shield->blocks = false;
    EXPECT_TRUE(hits->HandleHit(Hit(FightHitHeight::Mid, FightHitPower::Weak), attacker->transform()));
    // The handler counts as running as soon as the strike is accepted, although no frame has
    // passed and the reaction has not begun.
    EXPECT_TRUE(hits->Running());
}

TEST_F(HitHandlerTest, AStaggerPushesUntilTheNextStrikeThatIsNoStagger) {
    game::HitHandler* hits = Victim();
    auto* motor = victim->GetComponent<game::CharacterControl>();
    // The attacker faces -z; an offset of 90 turns the push to -x.
    ASSERT_TRUE(hits->HandleHit(Hit(FightHitHeight::Mid, FightHitPower::Stagger, 90), attacker->transform()));
    EXPECT_NEAR(motor->ExtraVelocity().x, -1.0f, 1e-3f);
    EXPECT_NEAR(motor->ExtraVelocity().z, 0.0f, 1e-3f);
    // The reaction starts on the next frame and the push outlives its end.
    EXPECT_EQ(ReactionTid(hits), "");
    Step(0.02f);
    EXPECT_EQ(ReactionTid(hits), "HitMidRightStagger");
    ASSERT_TRUE(StepUntil([&] { return !hits->Running(); }, 3.0f));
    EXPECT_NEAR(motor->ExtraVelocity().x, -1.0f, 1e-3f);
    // A weak strike is what clears the push; the end of the reaction did not.
    ASSERT_TRUE(hits->HandleHit(Hit(FightHitHeight::Mid, FightHitPower::Weak), attacker->transform()));
    EXPECT_EQ(motor->ExtraVelocity(), Vector3::zero);
}

TEST_F(HitHandlerTest, ADeadCharactersReactionEndsInARagdollAfterItsRagdollTime) {
    game::HitHandler* hits = Victim();
    auto* health = victim->GetComponent<game::Health>();
    auto* ragdoll = victim->GetComponent<game::RagdollHelper>();
    ASSERT_TRUE(hits->HandleHit(Hit(FightHitHeight::Mid, FightHitPower::Stagger), attacker->transform()));
    // The damage equals full health, so the victim dies while its stagger is still pending. It
    // keeps that reaction, refuses further strikes and falls later.
    health->ApplyDamage(health->maxHealth, game::DamageTypes::Punch, attacker);
    EXPECT_TRUE(hits->WillRagdoll());
    EXPECT_FALSE(hits->HandleHit(Hit(FightHitHeight::Mid, FightHitPower::Weak), attacker->transform()));
    // The reaction becomes current in this frame. Before it there is no definition to read the
    // ragdoll time from, and the clock has to start with the reaction.
    Step(0.02f);
    const float started = Time::time();
    const float ragdollTime = hits->MovementHandler()->Definition()->ragdollTime;
    // The timing check below allows 0.1 s either way, so a shorter ragdoll time would let an
    // immediate fall pass.
    ASSERT_GT(ragdollTime, 0.1f);
    ASSERT_TRUE(StepUntil([&] { return ragdoll->VeryRagdolled(); }, 2.0f));
    EXPECT_NEAR(Time::time() - started, ragdollTime, 0.1f);
    EXPECT_FALSE(hits->Running());
}

// Grabs, with the simulated pair in the scene.
class GrabTest : public MeleeScene {
protected:
    // The simulator is filled in while its object is inactive and switched on last, so it starts
    // with both animators and the camera anchor in place.
    GrabTest() {
        GameObject* o = Make("AnimationSimulator");
        o->SetActive(false);
        simulator = o->AddComponent<game::AnimationSimulator>();
        simulator->animator = Simulated("SimulatedAttacker");
        simulator->victimAnimator = Simulated("SimulatedVictim");
        simulator->cameraAnchor = Make("CameraAnchor")->transform();
        o->SetActive(true);
    }
    Animator* Simulated(const char* name) {
        GameObject* o = Make(name);
        auto* animator = o->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(test_support::Characters::HumanController());
        // Root motion lets the clips move the simulated characters, and those are the positions
        // the real pair copies during a grab.
        animator->SetApplyRootMotion(true);
        o->AddComponent<game::SimulatedCharacter>();
        return animator;
    }
    game::AnimationSimulator* simulator = nullptr;
};

TEST_F(GrabTest, AThrowPlaysThePairInStepDamagesTheVictimAndDropsItIntoARagdoll) {
    GameObject* player = Fighter({"Jab"}, 2);  // the throw
    // Placed off line and turned to 160 degrees, about 1.02 m away. The distance of 1 m checked
    // below, with a tolerance of 1 mm, is therefore reached only if the pair is really aligned.
    GameObject* npc = Pedestrian({0.2f, 0, 1.0f}, 160);
    auto* health = npc->GetComponent<game::Health>();
    auto* hits = npc->GetComponent<game::HitHandler>();
    Step(0.02f, 5);
    EXPECT_FALSE(simulator->animator->gameObject()->activeSelf());  // hidden two frames after creation
    Press(KeyCode::J);
    ASSERT_TRUE(StepUntil([&] { return fight->RunningCustomMovement(); }, 0.5f));
    Release(KeyCode::J);
    EXPECT_EQ(fight->MovementHandler()->Definition()->tid, "GrabThrow");
    EXPECT_EQ(ReactionTid(hits), "GrabbedThrow");
    EXPECT_TRUE(simulator->animator->gameObject()->activeSelf());
    // Both bodies turn kinematic for the grab, so physics does not work against the copied
    // positions.
    EXPECT_TRUE(player->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_TRUE(npc->GetComponent<Rigidbody>()->isKinematic());
    Step(0.02f);
    // Each copies its simulated character, the victim a metre ahead of the attacker.
    EXPECT_LT(
        Vector3::Distance(player->transform()->position(), simulator->animator->transform()->position()),
        1e-3f);
    EXPECT_NEAR(Vector3::Distance(player->transform()->position(), npc->transform()->position()), 1.0f,
                1e-3f);

    ASSERT_TRUE(StepUntil([&] { return Lost(health) > 0; }, 2.0f));
    EXPECT_FLOAT_EQ(Lost(health), 70);
    ASSERT_TRUE(StepUntil([&] { return npc->GetComponent<game::RagdollHelper>()->VeryRagdolled(); }, 2.0f));
    // The victim falls before the attacker's movement is over. Once that ends, a few more frames
    // pass before the attacker's body is released and the simulated pair is hidden again.
    StepUntil([&] { return !fight->MovementHandler()->Definition(); }, 2.0f);
    Step(0.02f, 3);
    EXPECT_FALSE(player->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_FALSE(simulator->animator->gameObject()->activeSelf());
}

TEST_F(GrabTest, AGrabWithoutRoomFallsBackToAnOrdinaryMovement) {
    Fighter({"Jab"}, 0);
    Pedestrian({0, 0, 1.0f}, 180);
    GameObject* wall = Make("Wall");
    wall->SetStatic(true);
    // The wall is 0.2 m thick, so its near face is at z = 1.4, just 0.4 m behind the NPC. That
    // leaves no space for the grab, and the jab is used instead.
    wall->transform()->SetPosition({0, 1, 1.5f});
    wall->AddComponent<BoxCollider>()->SetSize({3, 2, 0.2f});
    Step(0.02f, 5);
    Press(KeyCode::J);
    ASSERT_TRUE(StepUntil([&] { return fight->MovementHandler()->Definition() != nullptr; }, 0.5f));
    EXPECT_EQ(fight->MovementHandler()->Definition()->tid, "Jab");
    EXPECT_FALSE(fight->RunningCustomMovement());
}

TEST_F(GrabTest, AMovementNamedForTheShieldCallsTheStormAndPlaysNothing) {
    game::FightMovementDefinitions storm;
    storm.definitions.resize(1);
    storm.definitions[0].tid = "Storm";
    // The entry names a usable clip, so an empty movement handler afterwards comes from the shield
    // taking over and not from a missing animation.
    storm.definitions[0].animations[0].name = "Jab";
    FakeShield* shield = nullptr;
    GameObject* npc = Pedestrian({0, 0, 0}, 0, [&](GameObject* o) {
        shield = o->AddComponent<FakeShield>();
        auto* f = o->GetComponent<game::AdvancedFightController>();
        f->movementDefinitions = &storm;
        f->movementTids = {"Storm"};
        // The same tid is both the fighter's one movement and a shield name, so the choice is
        // certain to reach the storm.
        f->magicShieldNames = {"Storm"};
    });
    auto* npcFight = npc->GetComponent<game::AdvancedFightController>();
    Step(0.02f, 2);
    npcFight->Run();
    npcFight->Control(true, false, false);
    EXPECT_EQ(shield->storms, 1);
    EXPECT_EQ(npcFight->MovementHandler()->Definition(), nullptr);
}

}  // namespace playertest

namespace playertest {

// The attacker's choice of movements, driven directly.
class MovementChoiceTest : public GrabTest {
protected:
    // Starts in a row of an NPC fighter that keeps attacking, by tid.
    std::vector<std::string> Starts(const std::vector<std::string>& tids, int count, int* combos) {
        GameObject* npc = Pedestrian({5, 0, 5}, 0, [&](GameObject* o) {
            o->GetComponent<game::AdvancedFightController>()->movementTids = tids;
        });
        auto* fighter = npc->GetComponent<game::AdvancedFightController>();
        // The delegate keeps the caller's pointer, so the counter must outlive the attacks. A
        // combo is counted when it starts, not at each of its steps.
        fighter->OnStartCombo.Add(game::Delegate<>(fighter, [combos] { ++*combos; }));
        Step(0.02f, 2);
        fighter->Run();
        std::vector<std::string> starts;
        const game::FightMovementDefinition* last = nullptr;
        // At most 2000 frames, or 40 s, are tried. If that runs out the list is shorter than asked
        // for, so callers check its length or whole content.
        for (int frame = 0; frame < 2000 && static_cast<int>(starts.size()) < count; ++frame) {
            fighter->Control(true, false, false);
            const game::FightMovementDefinition* now = fighter->MovementHandler()->Definition();
            // A start is a definition that differs from the one seen a frame earlier. The null
            // between two movements is stored as well, which lets the same movement be counted
            // again, as in a run of three jabs.
            if (now && now != last)
                starts.push_back(now->tid);
            last = now;
            Step(0.02f);
        }
        return starts;
    }
};

TEST_F(MovementChoiceTest, TheSameMovementNeverStartsTwiceInARowWhileThereIsAnother) {
    int combos = 0;
    const std::vector<std::string> starts = Starts({"Jab", "KickCombo"}, 8, &combos);
    ASSERT_EQ(starts.size(), 8u);
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_NE(starts[i], starts[i - 1]) << i;
    // Only the two-step kick is a combo.
    EXPECT_EQ(combos, static_cast<int>(std::count(starts.begin(), starts.end(), "KickCombo")));

    // With one movement to choose from, the rule against repeats must give way or the fighter
    // would stop attacking. The counter is reset because both runs share it.
    combos = 0;
    EXPECT_EQ(Starts({"Jab"}, 3, &combos), (std::vector<std::string>{"Jab", "Jab", "Jab"}));
    EXPECT_EQ(combos, 0);
}

TEST_F(MovementChoiceTest, AWeakTargetIsGrabbedMoreOftenAndAMagicAttackNeverGrabs) {
    Fighter({"Jab"});
    GameObject* npc = Pedestrian({0, 0, 1.0f}, 180);
    auto* health = npc->GetComponent<game::Health>();
    auto* victimHits = npc->GetComponent<game::HitHandler>();
    Step(0.02f, 5);
    fight->Run();
    // Returns the share of 400 attacks that became grabs at the given hit points. No frame is
    // stepped between trials, so the target's health and position stay the same throughout.
    auto grabShare = [&](float hitPoints, bool magic) {
        health->ResetHealth(hitPoints / health->maxHealth);
        int grabs = 0;
        for (int trial = 0; trial < 400; ++trial) {
            fight->Control(true, false, magic);
            grabs += fight->RunningCustomMovement() ? 1 : 0;
            if (magic) {
                EXPECT_EQ(fight->MovementHandler()->Definition()->tid, "MagicBlast");
            }
            // Both sides are cleared after each trial: the attacker must be free to choose again,
            // and a grab also leaves a movement on the victim.
            fight->MovementHandler()->Clear();
            victimHits->Clear();
        }
        return grabs / 400.0f;
    };
    // The choice is random, so a tolerance is needed. For a chance of 0.7 over 400 trials the
    // standard deviation is about 0.023, which makes 0.07 roughly three of them. The limit for a
    // weak target lies between 50 and 51 points. The magic case has to be exactly zero even at 10
    // points, where a normal attack would often grab.
    EXPECT_NEAR(grabShare(50, false), 0.7f, 0.07f);
    EXPECT_NEAR(grabShare(51, false), 0.3f, 0.07f);
    EXPECT_EQ(grabShare(10, true), 0.0f);
}

}  // namespace playertest
