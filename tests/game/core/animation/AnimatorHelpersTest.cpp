#include <gtest/gtest.h>

#include "engine/anim/Anim.h"
#include "game/core/animation/AnimatorEventBugFix.h"
#include "game/core/animation/AnimatorMachine.h"
#include "game/core/animation/AnimatorState.h"
#include "game/core/animation/AutoBlend.h"
#include "game/core/animation/CheckAnimationStatus.h"
#include "game/core/health/Health.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace coretest {

constexpr const char* kCharacter = R"({
  "parameters": [{"name": "Speed", "type": "float"}, {"name": "Sit", "type": "bool"},
                 {"name": "PlayingAnim", "type": "bool"}],
  "layers": [
    {"name": "Base Layer", "defaultState": "Grounded",
     "states": [
       {"name": "Grounded", "loop": true, "length": 1, "transitions": [
         {"to": "Sitting", "duration": 0.5, "conditions": [{"parameter": "Sit", "mode": "if"}]}]},
       {"name": "Sitting", "loop": true, "length": 1},
       {"name": "Wave", "length": 0.5, "behaviours": ["game::CheckAnimationStatus"],
        "transitions": [{"to": "Grounded", "exitTime": 1}]}
     ]}
  ]
})";

class AnimatorHelpersTest : public GameTest {
protected:
    AnimatorHelpersTest() {
        TypeOf<game::CheckAnimationStatus>();
        auto controller = AnimatorController::LoadFromJson(kCharacter, "character");
        EXPECT_TRUE(controller);
        animator = Make("character")->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
        Step(0.1f);
    }
    Animator* animator;
};

TEST_F(AnimatorHelpersTest, StatesArePolledByFullPath) {
    game::AnimatorState grounded("Base Layer.Grounded", animator, 0);
    game::AnimatorState sitting("Base Layer.Sitting", animator, 0);
    game::AnimatorState shortName("Grounded", animator, 0);
    EXPECT_TRUE(grounded.Running());
    EXPECT_FALSE(shortName.Running());

    animator->SetBool("Sit", true);
    Step(0.1f);  // in the half-second transition
    EXPECT_TRUE(grounded.Running());
    EXPECT_FALSE(sitting.Running());
    EXPECT_TRUE(sitting.RunningNext());
    EXPECT_TRUE(sitting.RunningNowOrNext());
    game::AnimatorMachine seat({sitting});
    EXPECT_FALSE(seat.Running());
    EXPECT_TRUE(seat.RunningNext());
    Step(0.25f, 3);
    EXPECT_TRUE(sitting.Running());
    EXPECT_FALSE(sitting.RunningNext());
    EXPECT_TRUE(seat.RunningNowOrNext());
    EXPECT_FALSE(game::AnimatorMachine({}).Running());

    animator->SetBool("Sit", false);
    grounded.RunPrompt();
    Step(0.1f);
    EXPECT_TRUE(grounded.Running());
    EXPECT_FALSE(animator->IsInTransition(0));
    sitting.RunCrossFixed(0.5f);
    Step(0.1f);
    EXPECT_TRUE(sitting.RunningNext());
}

TEST_F(AnimatorHelpersTest, StateOfADestroyedAnimatorReadsNotRunning) {
    game::AnimatorState grounded("Base Layer.Grounded", animator, 0);
    Object::DestroyImmediate(animator);
    EXPECT_FALSE(grounded.RunningNowOrNext());
    grounded.RunPrompt();
}

TEST_F(AnimatorHelpersTest, AutoBlendMovesAtItsSpeedAndLandsOnTheTarget) {
    const int speed = Animator::StringToHash("Speed");
    game::AutoBlend blend(speed, 8.0f, animator);
    EXPECT_TRUE(blend.Done);
    blend.BlendTo(1.0f);
    std::vector<float> values;
    for (int i = 0; i < 3; ++i) {
        blend.Update(0.05f);
        values.push_back(animator->GetFloat(speed));
    }
    EXPECT_NEAR(values[0], 0.4f, 1e-6f);
    EXPECT_NEAR(values[1], 0.8f, 1e-6f);
    EXPECT_EQ(values[2], 1.0f);
    EXPECT_TRUE(blend.Done);

    blend.BlendTo(1.0f);  // to the current value: done on the next update, unchanged
    blend.Update(0.05f);
    EXPECT_TRUE(blend.Done);
    EXPECT_EQ(animator->GetFloat(speed), 1.0f);

    blend.BlendTo(0.0f);
    blend.Update(0.05f);
    blend.ForceValue(0.6f);  // stops the blend at once
    blend.Update(0.05f);
    EXPECT_TRUE(blend.Done);
    EXPECT_EQ(animator->GetFloat(speed), 0.6f);
}

TEST(AnimatorEventBugFixTest, EachSlotActsOnceUntilCleared) {
    engine::LogCapture log;
    game::AnimatorEventBugFix guard(3);
    EXPECT_TRUE(guard.SetFiredAndTest(0));
    EXPECT_FALSE(guard.SetFiredAndTest(0));
    EXPECT_TRUE(guard.SetFiredAndTest(2));
    guard.Clear();
    EXPECT_TRUE(guard.SetFiredAndTest(0));
    EXPECT_FALSE(guard.SetFiredAndTest(3));
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST_F(AnimatorHelpersTest, PlayingAnimHoldsWhileTheMarkedStatePlays) {
    animator->Play("Base Layer.Wave");
    Step(0.1f);
    EXPECT_TRUE(animator->GetBool("PlayingAnim"));
    Step(0.25f, 3);  // the wave ends and goes back to the ground state
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Grounded"));
    EXPECT_FALSE(animator->GetBool("PlayingAnim"));
}

TEST_F(AnimatorHelpersTest, HealthAimsAtTheHipsOfAHumanoid) {
    GameObject* human = Make("human");
    Transform* hips = Make("Hips", Make("Armature", human))->transform();
    auto* a = human->AddComponent<Animator>();
    a->boneMap["Hips"] = "Armature/Hips";
    auto* health = human->AddComponent<game::Health>();
    EXPECT_EQ(health->GetTargetBone(), hips);

    // An animator without a hips bone: the object itself.
    GameObject* car = Make("car");
    car->AddComponent<Animator>();
    EXPECT_EQ(car->AddComponent<game::Health>()->GetTargetBone(), car->transform());
}

}  // namespace coretest
