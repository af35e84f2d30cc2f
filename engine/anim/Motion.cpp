#include "engine/anim/Motion.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Pose.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

float ParameterValue(std::span<const float> floats, int index) {
    return index >= 0 && static_cast<size_t>(index) < floats.size() ? floats[static_cast<size_t>(index)]
                                                                    : 0.0f;
}

// Linear between the two neighbouring thresholds, the end child beyond either end.
void Weights1D(const std::vector<BlendTreeChild>& children, float p, std::span<float> out) {
    const size_t n = children.size();
    for (size_t i = 0; i < n; ++i)
        out[i] = 0.0f;
    if (p <= children.front().position.x) {
        out[0] = 1.0f;
        return;
    }
    if (p >= children.back().position.x) {
        out[n - 1] = 1.0f;
        return;
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        float a = children[i].position.x, b = children[i + 1].position.x;
        if (p >= a && p <= b) {
            float u = b > a ? (p - a) / (b - a) : 1.0f;
            out[i] = 1.0f - u;
            out[i + 1] = u;
            return;
        }
    }
}

// Gradient-band interpolation over freely placed points: each child's influence falls off linearly
// towards every other child, and the influences are normalized.
void Weights2D(const std::vector<BlendTreeChild>& children, Vector2 p, std::span<float> out) {
    const size_t n = children.size();
    float total = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const Vector2 pi = children[i].position;
        float h = 1.0f;
        for (size_t j = 0; j < n && h > 0.0f; ++j) {
            if (j == i)
                continue;
            const Vector2 d = children[j].position - pi;
            float len2 = Vector2::Dot(d, d);
            if (len2 <= 0.0f)
                continue;
            h = Mathf::Min(h, Mathf::Clamp01(1.0f - Vector2::Dot(p - pi, d) / len2));
        }
        out[i] = h;
        total += h;
    }
    if (total > 0.0f) {
        for (size_t i = 0; i < n; ++i)
            out[i] /= total;
        return;
    }
    // Cannot happen for distinct points; fall back to the nearest child.
    size_t nearest = 0;
    for (size_t i = 1; i < n; ++i)
        if (Vector2::Distance(p, children[i].position) < Vector2::Distance(p, children[nearest].position))
            nearest = i;
    for (size_t i = 0; i < n; ++i)
        out[i] = i == nearest ? 1.0f : 0.0f;
}

}  // namespace

void Motion::Weights(std::span<const float> floats, std::span<float> out) const {
    if (children.empty())
        return;
    if (blendType == BlendType::Simple1D) {
        Weights1D(children, ParameterValue(floats, parameterX), out);
    } else {
        Weights2D(children, {ParameterValue(floats, parameterX), ParameterValue(floats, parameterY)}, out);
    }
}

MotionSample Motion::Sample(std::span<const float> floats) const {
    MotionSample sample;
    if (!isBlendTree() || children.empty()) {
        sample.length = length;
        return sample;
    }
    Weights(floats, sample.weights);
    float sum = 0.0f;
    for (size_t i = 0; i < children.size(); ++i)
        if (sample.weights[i] > 0.0f)
            sum += sample.weights[i] * children[i].motion.Length(floats);
    sample.length = sum;
    return sample;
}

float Motion::Length(std::span<const float> floats) const {
    return isBlendTree() ? Sample(floats).length : length;
}

RootDelta Motion::Integrate(std::span<const float> floats, float a, float b) const {
    if (!isBlendTree())
        return Integrate(floats, MotionSample{}, a, b);
    return Integrate(floats, Sample(floats), a, b);
}

RootDelta Motion::Integrate(std::span<const float> floats, const MotionSample& sample, float a,
                            float b) const {
    if (a > b)
        return Integrate(floats, sample, b, a) * -1.0f;
    if (!isBlendTree()) {
        // Clip time advances by length per cycle, so the distance is length times the mean velocity.
        return {velocity.Integrate(a, b) * length, turnRate.Integrate(a, b) * length};
    }
    RootDelta sum;
    for (size_t i = 0; i < children.size(); ++i)
        if (sample.weights[i] > 0.0f)
            sum += children[i].motion.Integrate(floats, a, b) * sample.weights[i];
    return sum;
}

void Motion::SamplePose(std::span<const float> floats, float t, Pose& out) const {
    if (!isBlendTree()) {
        if (clip)
            clip->Sample(t, out);
        return;
    }
    if (children.empty())
        return;
    std::array<float, kMaxChildren> weights{};
    Weights(floats, weights);
    // Often one child has all the weight (a parameter on a threshold): it is the pose.
    for (size_t i = 0; i < children.size(); ++i)
        if (weights[i] >= 1.0f)
            return children[i].motion.SamplePose(floats, t, out);
    PoseMixer mixer;
    float total = 0.0f;
    for (size_t i = 0; i < children.size(); ++i) {
        if (weights[i] <= 0.0f)
            continue;
        Pose child;
        children[i].motion.SamplePose(floats, t, child);
        mixer.Add(child, weights[i]);
        total += weights[i];
    }
    mixer.Finish(out, total);
}

bool Motion::HasClip() const {
    if (clip)
        return true;
    for (const BlendTreeChild& child : children)
        if (child.motion.HasClip())
            return true;
    return false;
}

}  // namespace engine
