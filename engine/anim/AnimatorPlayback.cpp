#include "engine/anim/AnimatorPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

bool IsMinusInfinity(float v) {
    return std::isinf(v) && v < 0.0f;
}

// The root's movement over [from, to] of a looping motion: whole cycles and the two partial ends.
RootDelta LoopedIntegral(const Motion& motion, const MotionSample& sample, std::span<const float> floats,
                         float from, float to) {
    if (from > to)
        return LoopedIntegral(motion, sample, floats, to, from) * -1.0f;
    float fa = std::floor(from), fb = std::floor(to);
    if (fa == fb)
        return motion.Integrate(floats, sample, from - fa, to - fa);
    RootDelta sum = motion.Integrate(floats, sample, from - fa, 1.0f);
    sum += motion.Integrate(floats, sample, 0.0f, to - fb);
    float whole = fb - fa - 1.0f;
    if (whole > 0.0f)
        sum += motion.Integrate(floats, sample, 0.0f, 1.0f) * whole;
    return sum;
}

}  // namespace

AnimatorPlayback::AnimatorPlayback(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    const auto& params = controller_->parameters();
    floats.assign(params.size(), 0.0f);
    ints.assign(params.size(), 0);
    dampVelocity.assign(params.size(), 0.0f);
    for (size_t i = 0; i < params.size(); ++i) {
        floats[i] = params[i].defaultFloat;
        ints[i] = params[i].type == AnimatorControllerParameterType::Int ? params[i].defaultInt
                                                                         : (params[i].defaultBool ? 1 : 0);
    }
    const auto& data = controller_->layers();
    layers.resize(data.size());
    behaviours.resize(data.size());
    for (size_t l = 0; l < data.size(); ++l) {
        layers[l].weight = data[l].defaultWeight;
        layers[l].current.state = data[l].defaultState;
        behaviours[l].resize(data[l].states.size());
        for (size_t s = 0; s < data[l].states.size(); ++s) {
            for (const TypeInfo* type : data[l].states[s].behaviours) {
                std::unique_ptr<Object> made = type->createObject();
                if (auto* b = dynamic_cast<StateMachineBehaviour*>(made.get())) {
                    made.release();
                    behaviours[l][s].emplace_back(b);
                }
            }
        }
    }
}

const AnimatorControllerState& AnimatorPlayback::StateOf(int layer, const Play& play) const {
    return controller_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(play.state)];
}

float AnimatorPlayback::MotionLength(const AnimatorControllerState& state) const {
    return state.motion.Length(floats);
}

float AnimatorPlayback::Speed(const AnimatorControllerState& state) const {
    float multiplier = state.speedParameter >= 0 ? floats[static_cast<size_t>(state.speedParameter)] : 1.0f;
    return state.speed * multiplier;
}

float AnimatorPlayback::Rate(const AnimatorControllerState& state, const MotionSample& sample) const {
    float rate = sample.length > 0.0f ? Speed(state) / sample.length : 0.0f;
    return std::isfinite(rate) ? rate : 0.0f;
}

RootDelta AnimatorPlayback::Delta(const AnimatorControllerState& state, const MotionSample& sample,
                                  float from, float to) const {
    if (from == to)
        return {};
    if (state.loop)
        return LoopedIntegral(state.motion, sample, floats, from, to);
    // A state that does not loop holds its last pose: no movement past its end (or before its start).
    return state.motion.Integrate(floats, sample, Mathf::Clamp01(from), Mathf::Clamp01(to));
}

AnimatorStateInfo AnimatorPlayback::Info(int layer, const Play& play) const {
    AnimatorStateInfo info;
    if (play.state < 0)
        return info;
    const AnimatorControllerState& s = StateOf(layer, play);
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.shortNameHash;
    info.tagHash = s.tagHash;
    info.normalizedTime = play.time;
    info.speed = s.speed;
    info.speedMultiplier = s.speedParameter >= 0 ? floats[static_cast<size_t>(s.speedParameter)] : 1.0f;
    float speed = std::fabs(s.speed * info.speedMultiplier);
    float length = MotionLength(s);
    info.length = speed > 0.0f ? length / speed : length;
    info.loop = s.loop;
    return info;
}

// ---- Transitions -----------------------------------------------------------------------------------------

bool AnimatorPlayback::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const auto index = static_cast<size_t>(c.parameter);
        bool isInt = controller_->parameters()[index].type == AnimatorControllerParameterType::Int;
        float value = isInt ? static_cast<float>(ints[index]) : floats[index];
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = ints[index] != 0;
                break;
            case AnimatorConditionMode::IfNot:
                holds = ints[index] == 0;
                break;
            case AnimatorConditionMode::Greater:
                holds = value > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = ints[index] == static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                holds = ints[index] != static_cast<int>(c.threshold);
                break;
        }
        if (!holds)
            return false;
    }
    return true;
}

// Whether the transition fires while the source plays from `from` to `to`, and at which normalized time.
// An exit time below 1 on a looping state is met each time a cycle passes it; otherwise it is met from the
// exit time on. A transition without exit time fires at the start of the pass.
bool AnimatorPlayback::Fires(const AnimatorStateTransition& t, const AnimatorControllerState& state,
                             bool first, float from, float to, float& crossing) const {
    if (!ConditionsHold(t))
        return false;
    if (!t.hasExitTime) {
        crossing = from;
        return true;
    }
    if (state.loop && t.exitTime < 1.0f) {
        if (to < from)
            return false;
        float x = t.exitTime + std::ceil(from - t.exitTime);
        if (!first && x <= from)
            x += 1.0f;
        if (x > to)
            return false;
        crossing = x;
        return true;
    }
    if (to < t.exitTime)
        return false;
    crossing = std::max(from, t.exitTime);
    return true;
}

const AnimatorStateTransition* AnimatorPlayback::FindTransition(int layer, const Play& play, float from,
                                                                float to, float& crossing) const {
    const AnimatorControllerLayer& data = controller_->layers()[static_cast<size_t>(layer)];
    const AnimatorControllerState& state = StateOf(layer, play);
    bool first = !play.entered;
    for (const auto& t : data.anyStateTransitions) {
        if (t.destination == play.state && !t.canTransitionToSelf)
            continue;
        if (Fires(t, state, first, from, to, crossing))
            return &t;
    }
    for (const auto& t : state.transitions)
        if (Fires(t, state, first, from, to, crossing))
            return &t;
    return nullptr;
}

void AnimatorPlayback::ConsumeTriggers(const AnimatorStateTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        const auto index = static_cast<size_t>(c.parameter);
        if (controller_->parameters()[index].type == AnimatorControllerParameterType::Trigger)
            ints[index] = 0;
    }
}

// ---- Plays ------------------------------------------------------------------------------------------------

void AnimatorPlayback::NoteState(int layer, Play& play, bool leaving, Pass& pass) {
    bool has = !behaviours[static_cast<size_t>(layer)][static_cast<size_t>(play.state)].empty();
    bool first = !play.entered;
    play.entered = true;
    if (!has)
        return;
    AnimatorNote note{AnimatorNote::Kind::Enter, layer, play.state, Info(layer, play), nullptr};
    if (first)
        pass.behaviours.push_back(note);
    if (leaving) {
        note.kind = AnimatorNote::Kind::Exit;
        pass.behaviours.push_back(note);
    } else if (!first) {
        note.kind = AnimatorNote::Kind::Update;
        pass.behaviours.push_back(note);
    }
}

void AnimatorPlayback::Drop(int layer, Play& play, Pass& pass) {
    if (play.state >= 0 && play.entered)
        NoteState(layer, play, true, pass);
    play = Play{};
}

// Events whose times lie between from and to (from itself on a play's first pass). Each fires once per
// pass, in the order the pass reaches them, however many cycles it spans.
void AnimatorPlayback::CollectEvents(int layer, const Play& play, float from, float to, Pass& pass) {
    const AnimatorControllerState& s = StateOf(layer, play);
    if (s.events.empty())
        return;
    const Layer& l = layers[static_cast<size_t>(layer)];
    if (layer > 0 && l.weight <= 0.0f)
        return;
    bool inclusive = !play.entered;
    if (from == to && !inclusive)
        return;
    bool forward = to >= from;
    size_t first = pass.events.size();
    for (const AnimationEvent& e : s.events) {
        float x;
        if (s.loop) {
            if (forward) {
                x = e.time + std::ceil(from - e.time);
                if (!inclusive && x <= from)
                    x += 1.0f;
                if (x > to)
                    continue;
            } else {
                x = e.time + std::floor(from - e.time);
                if (!inclusive && x >= from)
                    x -= 1.0f;
                if (x < to)
                    continue;
            }
        } else {
            x = e.time;
            bool after = inclusive ? (forward ? x >= from : x <= from) : (forward ? x > from : x < from);
            bool before = forward ? x <= to : x >= to;
            if (!after || !before)
                continue;
        }
        AnimatorNote note{AnimatorNote::Kind::Event, layer, play.state, {}, &e};
        note.at = x;
        pass.events.push_back(note);
    }
    // Events are kept by time, so only a pass across a cycle's end (or backwards) needs reordering.
    auto begin = pass.events.begin() + static_cast<std::ptrdiff_t>(first);
    for (auto it = begin + (begin != pass.events.end() ? 1 : 0); it != pass.events.end(); ++it) {
        for (auto j = it; j != begin && std::fabs((j - 1)->at - from) > std::fabs(j->at - from); --j)
            std::iter_swap(j, j - 1);
    }
}

RootDelta AnimatorPlayback::Run(int layer, Play& play, float seconds, Pass& pass) {
    const AnimatorControllerState& s = StateOf(layer, play);
    MotionSample sample = s.motion.Sample(floats);
    float from = play.time;
    float to = from + Rate(s, sample) * seconds;
    CollectEvents(layer, play, from, to, pass);
    play.time = to;
    return Delta(s, sample, from, to);
}

// ---- Passes -----------------------------------------------------------------------------------------------

void AnimatorPlayback::ApplyRequest(int layer, Pass& pass) {
    Layer& l = layers[static_cast<size_t>(layer)];
    if (!l.request)
        return;
    Request r = *l.request;
    l.request.reset();
    if (!r.crossFade) {
        if (IsMinusInfinity(r.time)) {
            if (!l.inTransition && l.current.state == r.state)
                return;
            r.time = 0.0f;
        }
        Drop(layer, l.current, pass);
        Drop(layer, l.next, pass);
        l.inTransition = false;
        l.current = Play{r.state, r.time, false};
        return;
    }
    bool fromStart = IsMinusInfinity(r.offset);
    if (!l.inTransition && l.current.state == r.state && fromStart)
        return;
    if (l.inTransition && l.next.state == r.state)
        return;
    if (l.inTransition) {
        // The transition under way is cut: its destination becomes the source of the new one.
        Drop(layer, l.current, pass);
        l.current = l.next;
        l.next = Play{};
        l.inTransition = false;
    }
    const AnimatorControllerState& source = StateOf(layer, l.current);
    float duration = r.fixed ? r.duration : r.duration * MotionLength(source);
    float offset = 0.0f;
    if (!fromStart) {
        offset = r.offset;
        if (r.offsetInSeconds) {
            Play probe{r.state, 0.0f, false};
            float length = Info(layer, probe).length;
            offset = length > 0.0f ? r.offset / length : 0.0f;
        }
    }
    if (duration <= 0.0f) {
        Drop(layer, l.current, pass);
        l.current = Play{r.state, offset, false};
        return;
    }
    l.next = Play{r.state, offset, false};
    l.inTransition = true;
    l.elapsed = 0.0f;
    l.duration = duration;
}

void AnimatorPlayback::Finish(int layer, Pass& pass) {
    Layer& l = layers[static_cast<size_t>(layer)];
    NoteState(layer, l.current, true, pass);
    NoteState(layer, l.next, false, pass);
    l.current = l.next;
    l.next = Play{};
    l.inTransition = false;
}

RootDelta AnimatorPlayback::AdvanceLayer(int layer, float dt, Pass& pass) {
    Layer& l = layers[static_cast<size_t>(layer)];
    ApplyRequest(layer, pass);
    if (l.inTransition) {
        RootDelta from = Run(layer, l.current, dt, pass);
        RootDelta to = Run(layer, l.next, dt, pass);
        l.elapsed += dt;
        float w = Mathf::Clamp01(l.elapsed / l.duration);
        if (l.elapsed >= l.duration) {
            Finish(layer, pass);
        } else {
            NoteState(layer, l.current, false, pass);
            NoteState(layer, l.next, false, pass);
        }
        RootDelta out = from * (1.0f - w);
        out += to * w;
        return out;
    }

    Play& cur = l.current;
    const AnimatorControllerState& s = StateOf(layer, cur);
    MotionSample sample = s.motion.Sample(floats);
    float from = cur.time;
    float to = from + Rate(s, sample) * dt;
    float crossing = from;
    const AnimatorStateTransition* t = FindTransition(layer, cur, from, to, crossing);
    if (!t) {
        CollectEvents(layer, cur, from, to, pass);
        cur.time = to;
        NoteState(layer, cur, false, pass);
        return Delta(s, sample, from, to);
    }
    ConsumeTriggers(*t);
    // The part of the pass after the crossing belongs to the transition.
    float after = to != from ? dt * (to - crossing) / (to - from) : dt;
    float duration = t->hasFixedDuration ? t->duration : t->duration * sample.length;
    RootDelta out = Delta(s, sample, from, crossing);
    Play dest{t->destination, t->offset, false};
    if (duration <= 0.0f) {
        CollectEvents(layer, cur, from, crossing, pass);
        cur.time = crossing;
        NoteState(layer, cur, true, pass);
        l.current = dest;
        out += Run(layer, l.current, after, pass);
        NoteState(layer, l.current, false, pass);
        return out;
    }
    CollectEvents(layer, cur, from, to, pass);
    cur.time = to;
    RootDelta sourceRest = Delta(s, sample, crossing, to);
    l.next = dest;
    l.inTransition = true;
    l.elapsed = after;
    l.duration = duration;
    RootDelta destination = Run(layer, l.next, after, pass);
    float w = Mathf::Clamp01(l.elapsed / l.duration);
    out += sourceRest * (1.0f - w);
    out += destination * w;
    if (l.elapsed >= l.duration) {
        Finish(layer, pass);
    } else {
        NoteState(layer, l.current, false, pass);
        NoteState(layer, l.next, false, pass);
    }
    return out;
}

// ---- Poses -----------------------------------------------------------------------------------------------

void AnimatorPlayback::SamplePlay(int layer, const Play& play, Pose& out) const {
    if (play.state < 0)
        return;
    const AnimatorControllerState& s = StateOf(layer, play);
    if (!s.motion.HasClip())
        return;
    // A looping state repeats its cycle; one that does not holds its first and last poses.
    const float t = s.loop ? play.time - std::floor(play.time) : Mathf::Clamp01(play.time);
    s.motion.SamplePose(floats, t, out);
}

void AnimatorPlayback::SampleLayer(int layer, Pose& out) const {
    const Layer& l = layers[static_cast<size_t>(layer)];
    SamplePlay(layer, l.current, out);
    if (!l.inTransition)
        return;
    Pose next;
    SamplePlay(layer, l.next, next);
    out.BlendTowards(next, l.duration > 0.0f ? l.elapsed / l.duration : 1.0f);
}

void AnimatorPlayback::SamplePose(Pose& out) const {
    if (!controller_->hasClips())
        return;
    const auto& data = controller_->layers();
    SampleLayer(0, out);
    for (size_t i = 1; i < layers.size(); ++i) {
        const float w = Mathf::Clamp01(layers[i].weight);
        if (w <= 0.0f)
            continue;
        Pose layer;
        SampleLayer(static_cast<int>(i), layer);
        if (layer.empty())
            continue;
        if (data[i].blending == AnimatorLayerBlendingMode::Additive) {
            out.Add(layer, w, data[i].mask);
        } else {
            out.Override(layer, w, data[i].mask);
        }
    }
}

RootDelta AnimatorPlayback::Advance(float deltaTime, std::vector<AnimatorNote>& behaviourNotes,
                                    std::vector<AnimatorNote>& eventNotes) {
    Pass pass{behaviourNotes, eventNotes};
    const auto& data = controller_->layers();
    RootDelta total;
    for (size_t i = 0; i < layers.size(); ++i) {
        RootDelta d = AdvanceLayer(static_cast<int>(i), deltaTime, pass);
        if (i == 0) {
            total = d;
            continue;
        }
        float w = Mathf::Clamp01(layers[i].weight);
        if (w <= 0.0f || !data[i].animatesRoot())
            continue;
        if (data[i].blending == AnimatorLayerBlendingMode::Additive) {
            total += d * w;
        } else {
            total = total * (1.0f - w);
            total += d * w;
        }
    }
    return total;
}

}  // namespace engine
