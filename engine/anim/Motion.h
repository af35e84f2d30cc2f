// What a state plays: a clip (length, root-motion velocity and turn rate over normalized time) or a blend
// tree whose children are weighted by one or two float parameters.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/anim/KeyedValue.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The root's movement over a stretch of a motion: metres in the character's own frame, and degrees of turn
// about its up axis.
struct RootDelta {
    Vector3 position;
    float yaw = 0.0f;

    RootDelta& operator+=(const RootDelta& o) {
        position += o.position;
        yaw += o.yaw;
        return *this;
    }
    RootDelta operator*(float w) const { return {position * w, yaw * w}; }
};

class AnimationClip;
struct BlendTreeChild;
struct MotionSample;
struct Pose;

struct Motion {
    enum class BlendType { None, Simple1D, Freeform2D };
    // At most this many children per tree (weights are worked out on the stack).
    static constexpr int kMaxChildren = 64;

    // A clip: seconds of one cycle at speed 1, velocity in m/s and turn rate in degrees per second.
    float length = 1.0f;
    KeyedValue<Vector3> velocity;
    KeyedValue<float> turnRate;
    // The clip's pose (none: the motion moves only the root).
    std::shared_ptr<const AnimationClip> clip;

    // A blend tree: the float parameters (indices into the animator's parameters) and the children.
    BlendType blendType = BlendType::None;
    int parameterX = -1;
    int parameterY = -1;
    std::vector<BlendTreeChild> children;

    bool isBlendTree() const { return blendType != BlendType::None; }

    // Seconds of one cycle: a tree's is the weighted mean of its children's.
    float Length(std::span<const float> floats) const;
    // The root's movement while normalized time goes from a to b within one cycle (a > b plays backwards).
    RootDelta Integrate(std::span<const float> floats, float a, float b) const;
    // The length and the children's weights for the current parameters, for several integrals in a row.
    MotionSample Sample(std::span<const float> floats) const;
    RootDelta Integrate(std::span<const float> floats, const MotionSample& sample, float a, float b) const;
    // The weights of a tree's children for the current parameter values (they sum to 1).
    void Weights(std::span<const float> floats, std::span<float> out) const;
    // The bones' pose at normalized time t within the cycle: the clip's, or the tree's children's mixed by
    // their weights. Nothing is written when no clip is involved.
    void SamplePose(std::span<const float> floats, float t, Pose& out) const;
    // Whether the motion or any child names a clip.
    bool HasClip() const;
};

struct BlendTreeChild {
    Vector2 position;  // the threshold in x for a 1D tree
    Motion motion;
};

struct MotionSample {
    float length = 1.0f;
    std::array<float, Motion::kMaxChildren> weights{};
};

}  // namespace engine
