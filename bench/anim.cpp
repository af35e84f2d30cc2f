// The animation pass of a crowd: 500 animators with 4 layers each (a locomotion blend tree with events
// and transitions on the base layer, three upper-body layers), as the cost per animator per frame; beside
// the floor of a plain loop that only advances the same 2,000 layer clocks. Then the same crowd as the
// game has it: people with the human rig run by the shipped human controller, whose clips pose 16 bones.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/Anim.h"
#include "engine/core/Engine.h"
#include "engine/data/ContentRoot.h"
#include "game/GameTypes.h"

namespace {

using namespace engine;

constexpr int kAnimators = 500;
constexpr float kFrame = 1.0f / 60.0f;

constexpr const char* kCrowd = R"({
  "parameters": [
    {"name": "Forward", "type": "float"}, {"name": "Turn", "type": "float"},
    {"name": "OnGround", "type": "bool", "default": true}, {"name": "Punch", "type": "trigger"},
    {"name": "Gun", "type": "float"}, {"name": "Throw", "type": "trigger"}
  ],
  "layers": [
    {"name": "Base Layer", "ikPass": true, "defaultState": "Grounded", "states": [
      {"name": "Grounded", "loop": true, "tag": "Locomotion",
       "blendTree": {"type": "2d", "parameters": ["Turn", "Forward"], "children": [
         {"position": [0, 0], "length": 1.2},
         {"position": [0, 1], "length": 1.0, "velocity": [0, 0, 1.4]},
         {"position": [0, 2], "length": 0.7, "velocity": [0, 0, 5.5]},
         {"position": [-1, 1], "length": 1.0, "velocity": [0, 0, 1.2], "turnRate": -90},
         {"position": [1, 1], "length": 1.0, "velocity": [0, 0, 1.2], "turnRate": 90}
       ]},
       "transitions": [
         {"to": "Airborne", "conditions": [{"parameter": "OnGround", "mode": "ifNot"}], "duration": 0.1},
         {"to": "FightMachine.Punch", "conditions": [{"parameter": "Punch", "mode": "if"}], "duration": 0.1}
       ]},
      {"name": "Airborne", "loop": true, "transitions": [
        {"to": "Grounded", "conditions": [{"parameter": "OnGround", "mode": "if"}], "duration": 0.1}]}
    ],
    "stateMachines": [{"name": "FightMachine", "states": [
      {"name": "Punch", "length": 0.8, "tag": "AdvancedFight",
       "events": [{"time": 0.2, "function": "OnSwing"}, {"time": 0.45, "function": "OnStrike", "int": 0}],
       "transitions": [{"to": "Grounded", "exitTime": 0.9, "duration": 0.1}]}
    ]}]},
    {"name": "TorsoGun", "weight": 1, "mask": ["Spine", "Chest", "LeftUpperArm", "RightUpperArm"], "states": [
      {"name": "Empty", "loop": true, "transitions": [
        {"to": "Aim", "conditions": [{"parameter": "Gun", "mode": "greater", "threshold": 0.5}], "duration": 0.2}]},
      {"name": "Aim", "loop": true, "transitions": [
        {"to": "Empty", "conditions": [{"parameter": "Gun", "mode": "less", "threshold": 0.5}], "duration": 0.2}]}
    ]},
    {"name": "LaserHand", "weight": 0.5, "mask": ["RightHand"], "states": [{"name": "Point", "loop": true}]},
    {"name": "GrenadeTorsoLayer", "weight": 1, "mask": ["Spine", "Chest"], "states": [
      {"name": "GrenadeIdle", "loop": true, "transitions": [
        {"to": "GrenadeThrow", "conditions": [{"parameter": "Throw", "mode": "if"}]}]},
      {"name": "GrenadeThrow", "length": 1.1, "events": [{"time": 0.5, "function": "OnThrowGrenade"}],
       "transitions": [{"to": "GrenadeIdle", "exitTime": 1, "duration": 0.2}]}
    ]}
  ]
})";

// The scripts of a crowd member: the event receivers and a root-motion handler.
class Walker : public MonoBehaviour {
public:
    static void Describe(TypeBuilder<Walker>& t) {
        t.Method("OnSwing", &Walker::OnSwing);
        t.Method("OnStrike", &Walker::OnStrike);
        t.Method("OnThrowGrenade", &Walker::OnThrowGrenade);
    }
    void OnSwing() { ++events; }
    void OnStrike(int) { ++events; }
    void OnThrowGrenade() { ++events; }
    void OnAnimatorMove() override { moved += animator->deltaPosition(); }
    Animator* animator = nullptr;
    int events = 0;
    Vector3 moved;
};

void BM_AnimationPass(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Runtime runtime;
    auto controller = AnimatorController::LoadFromJson(kCrowd, "crowd");
    if (!controller) {
        state.SkipWithError("the crowd controller did not load");
        return;
    }
    std::vector<Animator*> animators;
    for (int i = 0; i < kAnimators; ++i) {
        GameObject* o = GameObject::Create("walker");
        auto* a = o->AddComponent<Animator>();
        a->SetRuntimeAnimatorController(controller);
        o->AddComponent<Walker>()->animator = a;
        animators.push_back(a);
    }
    AnimatorSystem& system = runtime.activeScene().System<AnimatorSystem>();
    const int forward = Animator::StringToHash("Forward");
    const int turn = Animator::StringToHash("Turn");
    const int punch = Animator::StringToHash("Punch");
    const int gun = Animator::StringToHash("Gun");
    const int throwGrenade = Animator::StringToHash("Throw");
    long long frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kAnimators; ++i) {
            Animator* a = animators[static_cast<size_t>(i)];
            a->SetFloat(forward, (i % 3) * 0.8f, 0.1f, kFrame);
            a->SetFloat(turn, ((i + frame / 120) % 3 - 1) * 0.5f, 0.1f, kFrame);
            if ((frame + i) % 90 == 0)
                a->SetTrigger(punch);
            if ((frame + i) % 240 == 0)
                a->SetFloat(gun, a->GetFloat(gun) > 0.5f ? 0.0f : 3.0f);
            if ((frame + i) % 300 == 0)
                a->SetTrigger(throwGrenade);
        }
        system.Animate(kFrame);
        benchmark::ClobberMemory();
    }
    state.counters["per_animator"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kAnimators,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnimationPass)->Unit(benchmark::kMicrosecond);

// People walking, running and standing: the human controller's locomotion tree poses their bones.
void BM_PosedCrowd(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Runtime runtime;
    runtime.MakeCurrent();
    game::RegisterTypes();
    auto controller = AnimatorController::LoadResource(ContentRoot(), "Animators/Human");
    if (!controller) {
        state.SkipWithError("the human controller did not load");
        return;
    }
    const char* bones[][2] = {{"Armature", ""},
                              {"Hips", "Armature"},
                              {"Spine", "Armature/Hips"},
                              {"Chest", "Armature/Hips/Spine"},
                              {"Head", "Armature/Hips/Spine/Chest"},
                              {"LeftUpperArm", "Armature/Hips/Spine/Chest"},
                              {"LeftLowerArm", "Armature/Hips/Spine/Chest/LeftUpperArm"},
                              {"LeftHand", "Armature/Hips/Spine/Chest/LeftUpperArm/LeftLowerArm"},
                              {"RightUpperArm", "Armature/Hips/Spine/Chest"},
                              {"RightLowerArm", "Armature/Hips/Spine/Chest/RightUpperArm"},
                              {"RightHand", "Armature/Hips/Spine/Chest/RightUpperArm/RightLowerArm"},
                              {"LeftUpperLeg", "Armature/Hips"},
                              {"LeftLowerLeg", "Armature/Hips/LeftUpperLeg"},
                              {"LeftFoot", "Armature/Hips/LeftUpperLeg/LeftLowerLeg"},
                              {"RightUpperLeg", "Armature/Hips"},
                              {"RightLowerLeg", "Armature/Hips/RightUpperLeg"},
                              {"RightFoot", "Armature/Hips/RightUpperLeg/RightLowerLeg"}};
    std::vector<Animator*> animators;
    for (int i = 0; i < kAnimators; ++i) {
        GameObject* o = GameObject::Create("person");
        for (const auto& [name, parent] : bones) {
            GameObject* bone = GameObject::Create(name);
            bone->transform()->SetParent(*parent ? o->transform()->Find(parent) : o->transform(), false);
        }
        auto* a = o->AddComponent<Animator>();
        a->SetRuntimeAnimatorController(controller);
        animators.push_back(a);
    }
    AnimatorSystem& system = runtime.activeScene().System<AnimatorSystem>();
    const int forward = Animator::StringToHash("Forward");
    for (int i = 0; i < kAnimators; ++i)
        animators[static_cast<size_t>(i)]->SetFloat(forward, (i % 5) * 0.5f);
    for (auto _ : state) {
        system.Animate(kFrame);
        benchmark::ClobberMemory();
    }
    state.counters["per_animator"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kAnimators,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PosedCrowd)->Unit(benchmark::kMicrosecond);

// The floor: the same number of layer clocks advanced in a plain loop.
void BM_PlainClockLoop(benchmark::State& state) {
    std::vector<float> times(kAnimators * 4, 0.0f);
    std::vector<float> rates(kAnimators * 4);
    for (size_t i = 0; i < rates.size(); ++i)
        rates[i] = 1.0f / (0.7f + 0.1f * static_cast<float>(i % 5));
    for (auto _ : state) {
        for (size_t i = 0; i < times.size(); ++i)
            times[i] += rates[i] * kFrame;
        benchmark::DoNotOptimize(times.data());
        benchmark::ClobberMemory();
    }
    state.counters["per_animator"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kAnimators,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainClockLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
