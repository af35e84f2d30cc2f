// AnimatorPlayback: the running state of one animator's controller: parameter values, the state each
// layer plays, transitions and requested jumps. Advance moves it by one pass and lists what the animator
// must call (state behaviours, events) and the root's movement; it calls nothing itself.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/Pose.h"
#include "engine/anim/StateMachineBehaviour.h"

namespace engine {

// A call the animator makes after a pass: a state behaviour's enter, update or exit, or an event.
struct AnimatorNote {
    enum class Kind { Enter, Update, Exit, Event };
    Kind kind = Kind::Event;
    int layer = 0;
    int state = 0;
    AnimatorStateInfo info;                 // behaviours: the state as it stands at the call
    const AnimationEvent* event = nullptr;  // events
    float at = 0.0f;                        // events: the normalized time at which the pass reached it
};

class AnimatorPlayback {
public:
    explicit AnimatorPlayback(std::shared_ptr<const AnimatorController> controller);

    const AnimatorController& controller() const { return *controller_; }
    const std::shared_ptr<const AnimatorController>& controllerPtr() const { return controller_; }

    // Parameter values by parameter index: floats for float parameters, ints for int, bool and trigger.
    std::vector<float> floats;
    std::vector<int> ints;
    std::vector<float> dampVelocity;

    // One play of a state: its normalized time, and whether it has been evaluated yet (its first pass
    // counts events at its start time and calls its behaviours' enter).
    struct Play {
        int state = -1;
        float time = 0.0f;
        bool entered = false;
    };
    // A jump asked for between passes; it takes effect at the start of the next pass.
    struct Request {
        bool crossFade = false;
        int state = 0;
        float time = 0.0f;   // Play: normalized time, -infinity to keep a state that already plays
        bool fixed = false;  // cross-fade: duration in seconds (else a fraction of the source's length)
        float duration = 0.0f;
        float offset = 0.0f;  // cross-fade: destination start, -infinity for "from its start"
        bool offsetInSeconds = false;
    };
    struct Layer {
        Play current;
        Play next;
        bool inTransition = false;
        float elapsed = 0.0f;   // seconds into the transition
        float duration = 0.0f;  // seconds of the transition
        float weight = 0.0f;
        std::optional<Request> request;
    };
    std::vector<Layer> layers;

    AnimatorStateInfo Info(int layer, const Play& play) const;
    // Seconds of one cycle of a state at speed 1 (a blend tree's depends on its parameters).
    float MotionLength(const AnimatorControllerState& state) const;

    // One pass of deltaTime seconds (the animator's speed already applied). Fills the behaviour and event
    // calls in order and returns the root's movement in the character's frame.
    RootDelta Advance(float deltaTime, std::vector<AnimatorNote>& behaviourNotes,
                      std::vector<AnimatorNote>& eventNotes);

    // The bones' pose as the layers stand now: each layer's state (blended with the destination of its
    // transition by the transition's progress), the layers after the first over it by their weights and
    // masks.
    void SamplePose(Pose& out) const;

    // The behaviours of each state, per layer and state.
    std::vector<std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>>> behaviours;

private:
    struct Pass {
        std::vector<AnimatorNote>& behaviours;
        std::vector<AnimatorNote>& events;
    };

    const AnimatorControllerState& StateOf(int layer, const Play& play) const;
    float Speed(const AnimatorControllerState& state) const;
    // Cycles per second of a state.
    float Rate(const AnimatorControllerState& state, const MotionSample& sample) const;
    RootDelta Delta(const AnimatorControllerState& state, const MotionSample& sample, float from,
                    float to) const;

    RootDelta AdvanceLayer(int layer, float deltaTime, Pass& pass);
    void SamplePlay(int layer, const Play& play, Pose& out) const;
    void SampleLayer(int layer, Pose& out) const;
    void ApplyRequest(int layer, Pass& pass);
    // Moves a play by seconds, noting the events it crosses; returns the root's movement.
    RootDelta Run(int layer, Play& play, float seconds, Pass& pass);
    void CollectEvents(int layer, const Play& play, float from, float to, Pass& pass);
    // The behaviour call of a play for this pass (enter on its first, exit when it is left, else update).
    void NoteState(int layer, Play& play, bool leaving, Pass& pass);
    void Drop(int layer, Play& play, Pass& pass);
    void Finish(int layer, Pass& pass);

    const AnimatorStateTransition* FindTransition(int layer, const Play& play, float from, float to,
                                                  float& crossing) const;
    bool Fires(const AnimatorStateTransition& t, const AnimatorControllerState& state, bool first, float from,
               float to, float& crossing) const;
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    void ConsumeTriggers(const AnimatorStateTransition& t);

    std::shared_ptr<const AnimatorController> controller_;
};

}  // namespace engine
