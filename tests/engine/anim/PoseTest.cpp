// Bone poses from clips: keyframed rotations sampled over a state's cycle, blended through transitions,
// blend trees and layers, written over the bones' rest poses; broken clips named in the load error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/anim/AnimTestSupport.h"
#include "tests/support/TempPath.h"

using namespace engine;

namespace {

// The angle in degrees about x of a rotation that turns only about x.
float PitchOf(const Quaternion& q) {
    return 2.0f * std::atan2(q.x, q.w) * Mathf::Rad2Deg;
}

class PoseTest : public anim_test::AnimTest {
protected:
    // A character with hips, a spine and a left upper arm; the arm's rest pose is turned 10 degrees about z
    // and stands 0.2 m to the left, so a clip's rotation must land on top of the rest pose.
    Animator* Rigged(const std::string& layersJson) {
        Animator* a = Animated(Controller(R"({"bones": {"Hips": "Hips", "Spine": "Hips/Spine",
            "LeftUpperArm": "Hips/Spine/LeftUpperArm"}, "layers": )" +
                                          layersJson + "}"));
        GameObject* hips = Make("Hips", a->gameObject());
        hips->transform()->SetLocalPosition({0, 1, 0});
        GameObject* spine = Make("Spine", hips);
        arm = Make("LeftUpperArm", spine)->transform();
        arm->SetLocalPosition({-0.2f, 0.3f, 0});
        arm->SetLocalRotation(armRest);
        this->hips = hips->transform();
        this->spine = spine->transform();
        return a;
    }

    // Frames of 10 ms.
    void Seconds(float s) { Step(0.01f, static_cast<int>(std::lround(s / 0.01f))); }

    // The arm's rotation relative to its rest pose, as a pitch about x.
    float ArmPitch() const { return PitchOf(Quaternion::Inverse(armRest) * arm->localRotation()); }

    const Quaternion armRest = Quaternion::Euler(0, 0, 10);
    Transform* hips = nullptr;
    Transform* spine = nullptr;
    Transform* arm = nullptr;
};

// An arm swing: 0 at the start, 60 degrees at a quarter, -60 at three quarters, back to 0.
const char* kSwing =
    R"({"bones": {"LeftUpperArm": [[0, 0, 0, 0], [0.25, 60, 0, 0], [0.75, -60, 0, 0], [1, 0, 0, 0]]},
        "hips": [[0, 0, 0, 0], [0.5, 0, -0.1, 0], [1, 0, 0, 0]]})";

TEST_F(PoseTest, AClipSampledAtKnownTimesGivesItsKeyedRotations) {
    Rigged(std::string(R"([{"name": "Base Layer", "states": [
        {"name": "Swing", "loop": true, "length": 2, "clip": )") +
           kSwing + "}]}]");
    struct Case {
        float seconds;  // since the start
        float pitch;
        float hipsY;
    };
    // A 2 s cycle: keys at 0.5 s, 1.5 s; halfway between keys the rotation is halfway; the second cycle
    // repeats the first.
    const Case cases[] = {{0.25f, 30, 0.975f}, {0.5f, 60, 0.95f},  {0.75f, 30, 0.925f},
                          {1.0f, 0, 0.9f},     {1.5f, -60, 0.95f}, {2.5f, 60, 0.95f}};
    float at = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        Seconds(c.seconds - at);
        at = c.seconds;
        EXPECT_NEAR(ArmPitch(), c.pitch, 0.05f);
        EXPECT_NEAR(hips->localPosition().y, c.hipsY, 1e-4f);
        // The arm keeps its rest position; the spine, which the clip does not move, its rest pose.
        EXPECT_NEAR(Vector3::Distance(arm->localPosition(), {-0.2f, 0.3f, 0}), 0, 1e-5f);
        EXPECT_TRUE(spine->localRotation() == Quaternion::identity);
    }
}

TEST_F(PoseTest, AStateThatDoesNotLoopHoldsItsLastPoseAndOneWithoutClipStandsAtRest) {
    Animator* a = Rigged(std::string(R"([{"name": "Base Layer", "states": [
        {"name": "Once", "length": 1, "clip": )") +
                         kSwing + R"(,
         "transitions": [{"to": "Still", "conditions": [{"parameter": "Stop", "mode": "if"}]}]},
        {"name": "Still"}]}], "parameters": [{"name": "Stop", "type": "trigger"}])");
    Seconds(0.25f);
    EXPECT_NEAR(ArmPitch(), 60, 0.05f);
    Seconds(1.0f);  // past the end
    EXPECT_NEAR(ArmPitch(), 0, 0.05f);
    Seconds(0.5f);
    EXPECT_NEAR(ArmPitch(), 0, 0.05f);
    EXPECT_NEAR(hips->localPosition().y, 1.0f, 1e-5f);
    // Moved by something else (a ragdoll), then a state without a clip: every mapped bone back at rest.
    arm->SetLocalPosition({-0.3f, 0.4f, 0.1f});
    arm->SetLocalRotation(Quaternion::Euler(40, 0, 0));
    a->SetTrigger("Stop");
    Step(0.02f);
    EXPECT_TRUE(arm->localRotation() == armRest);
    EXPECT_NEAR(Vector3::Distance(arm->localPosition(), {-0.2f, 0.3f, 0}), 0, 1e-5f);
}

TEST_F(PoseTest, ATransitionBlendsTheTwoPosesByItsWeight) {
    Animator* a = Rigged(R"([{"name": "Base Layer", "states": [
        {"name": "Down", "loop": true, "clip": {"bones": {"LeftUpperArm": [[0, 0, 0, 0]]}},
         "transitions": [{"to": "Up", "conditions": [{"parameter": "Raise", "mode": "if"}], "duration": 1}]},
        {"name": "Up", "loop": true, "clip": {"bones": {"LeftUpperArm": [[0, 80, 0, 0]],
                                                        "Spine": [[0, 0, 40, 0]]}}}]}],
        "parameters": [{"name": "Raise", "type": "bool"}])");
    Seconds(0.1f);
    EXPECT_NEAR(ArmPitch(), 0, 0.05f);
    a->SetBool("Raise", true);
    Seconds(0.25f);
    ASSERT_TRUE(a->IsInTransition(0));
    EXPECT_NEAR(ArmPitch(), 20, 0.1f);
    Seconds(0.25f);
    EXPECT_NEAR(ArmPitch(), 40, 0.1f);
    // A bone only the destination moves blends from its rest pose.
    EXPECT_NEAR(spine->localRotation().eulerAngles().y, 20, 0.1f);
    Seconds(0.6f);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_NEAR(ArmPitch(), 80, 0.05f);
}

TEST_F(PoseTest, BlendTreeChildrenMixByTheirWeights) {
    Animator* a = Rigged(R"([{"name": "Base Layer", "states": [{"name": "Move", "loop": true,
        "blendTree": {"type": "1d", "parameter": "Speed", "children": [
          {"threshold": 0, "clip": {"bones": {"LeftUpperArm": [[0, 0, 0, 0]]}}},
          {"threshold": 1, "clip": {"bones": {"LeftUpperArm": [[0, 40, 0, 0]]}}},
          {"threshold": 2}]}}]}],
        "parameters": [{"name": "Speed", "type": "float"}])");
    struct Case {
        float speed, pitch;
    };
    // The child without a clip pulls towards the rest pose.
    for (const Case& c : {Case{0, 0}, Case{0.25f, 10}, Case{1, 40}, Case{1.5f, 20}, Case{2, 0}}) {
        a->SetFloat("Speed", c.speed);
        Step(0.02f);
        EXPECT_NEAR(ArmPitch(), c.pitch, 0.2f) << c.speed;
    }
}

TEST_F(PoseTest, LayersOverrideOrAddOnTheirMaskedBonesByTheirWeight) {
    Animator* a = Rigged(R"([
        {"name": "Base Layer", "states": [{"name": "Idle", "loop": true,
          "clip": {"bones": {"LeftUpperArm": [[0, 20, 0, 0]], "Spine": [[0, 0, 30, 0]]}}}]},
        {"name": "Aim", "weight": 0.5, "mask": ["LeftUpperArm"], "states": [{"name": "Point", "loop": true,
          "clip": {"bones": {"LeftUpperArm": [[0, 80, 0, 0]], "Spine": [[0, 0, -30, 0]]}}}]},
        {"name": "Lean", "weight": 0, "blending": "additive", "states": [{"name": "Tilt", "loop": true,
          "clip": {"bones": {"Spine": [[0, 0, 10, 0]]}}}]}])");
    Step(0.02f);
    EXPECT_NEAR(ArmPitch(), 50, 0.1f);                              // halfway from 20 to 80
    EXPECT_NEAR(spine->localRotation().eulerAngles().y, 30, 0.1f);  // not in the aim's mask
    a->SetLayerWeight(1, 0);
    a->SetLayerWeight(2, 1);
    Step(0.02f);
    EXPECT_NEAR(ArmPitch(), 20, 0.1f);
    EXPECT_NEAR(spine->localRotation().eulerAngles().y, 40, 0.1f);  // 30 and 10 on top
}

TEST_F(PoseTest, ADisabledAnimatorLeavesTheBonesWhereOthersPutThem) {
    Animator* a = Rigged(std::string(R"([{"name": "Base Layer", "states": [
        {"name": "Swing", "loop": true, "clip": )") +
                         kSwing + "}]}]");
    Seconds(0.25f);
    EXPECT_NEAR(ArmPitch(), 60, 0.1f);
    a->SetEnabled(false);
    arm->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    Seconds(0.25f);
    EXPECT_TRUE(arm->localRotation() == Quaternion::Euler(0, 90, 0));
}

class ClipFileTest : public PoseTest {
protected:
    ClipFileTest() {
        folder = test_support::ProcessTempPath(
            std::string("clips-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder / "Human");
    }
    ~ClipFileTest() override { std::filesystem::remove_all(folder); }

    void WriteClip(const std::string& name, const std::string& text) {
        std::ofstream(folder / (name + ".anim.json")) << text;
    }
    std::shared_ptr<AnimatorController> Load(const std::string& clip) {
        return AnimatorController::LoadFromJson(
            R"({"layers": [{"name": "Base Layer", "states": [{"name": "Walk", "clip": ")" + clip +
                R"("}]}]})",
            "Walker", {}, folder);
    }

    std::filesystem::path folder;
};

TEST_F(ClipFileTest, ClipsAreReadByNameFromTheControllersFolder) {
    WriteClip("Human/Walk", kSwing);
    auto controller = Load("Human/Walk");
    ASSERT_NE(controller, nullptr) << Errors();
    EXPECT_TRUE(controller->hasClips());
    const auto& clip = controller->layers()[0].states[0].motion.clip;
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Human/Walk");
    EXPECT_EQ(clip->bones(), Pose::Bit(static_cast<int>(HumanBodyBones::LeftUpperArm)));
}

TEST_F(ClipFileTest, ABrokenOrMissingClipFailsTheControllerNamingStateAndClip) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bones": {"Tail": [[0, 0, 0, 0]]}})", "unknown bone 'Tail'"},
        {R"({"bones": {"Head": [[0.5, 0, 0, 0], [0.2, 1, 0, 0]]}})", "bone 'Head': key times must increase"},
        {R"({"bones": {"Head": [[0, 0, 0]]}})", "bone 'Head': keys are [time, x, y, z] of finite numbers"},
        {R"({"bones": {"Head": [[1.5, 0, 0, 0]]}})", "a key's time is normalized, from 0 to 1"},
        {R"({"bones": {}})", "'bones' names at least one bone with its keys"},
        {R"({"bones": {"Head": [[0, 0, 0, 0]]}, "speed": 2})", "unknown key 'speed'"},
        {"{", "JSON syntax error"},
    };
    for (const auto& [text, message] : cases) {
        log.Clear();
        WriteClip("Human/Bad", text);
        EXPECT_EQ(Load("Human/Bad"), nullptr) << text;
        EXPECT_NE(Errors().find("Walker: layer 'Base Layer' > state 'Base Layer.Walk': clip 'Human/Bad': "),
                  std::string::npos)
            << Errors();
        EXPECT_NE(Errors().find(message), std::string::npos) << Errors();
    }
    log.Clear();
    EXPECT_EQ(Load("Human/Run"), nullptr);
    EXPECT_NE(Errors().find("Human/Run.anim.json: cannot open the clip file"), std::string::npos) << Errors();
    log.Clear();
    EXPECT_EQ(Load("../Walk"), nullptr);
    EXPECT_NE(Errors().find("a clip's name stays inside the clip folder"), std::string::npos) << Errors();
}

}  // namespace
