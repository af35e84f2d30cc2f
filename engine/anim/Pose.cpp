#include "engine/anim/Pose.h"

#include <bit>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// q or -q, whichever lies on the side of `reference`: both are the same rotation, and sums and lerps need
// their inputs on one side.
Quaternion Aligned(const Quaternion& q, const Quaternion& reference) {
    return Quaternion::Dot(q, reference) < 0.0f ? Quaternion(-q.x, -q.y, -q.z, -q.w) : q;
}

// A layer's masked bones (and the hips' offset when the hips are masked) combined into this pose by w.
template <typename Rotate, typename Move>
void Layer(Pose& pose, const Pose& layer, float w, std::uint64_t mask, Rotate&& rotate, Move&& move) {
    w = Mathf::Clamp01(w);
    if (w <= 0.0f)
        return;
    const std::uint64_t taken = layer.bones & mask;
    for (std::uint64_t m = taken; m; m &= m - 1) {
        const int b = std::countr_zero(m);
        pose.rotations[b] = rotate(pose.rotations[b], layer.rotations[b], w);
    }
    pose.bones |= taken;
    if (layer.hasHipsOffset && (mask & Pose::Bit(static_cast<int>(HumanBodyBones::Hips)))) {
        pose.hipsOffset = move(pose.hipsOffset, layer.hipsOffset, w);
        pose.hasHipsOffset = true;
    }
}

}  // namespace

void Pose::BlendTowards(const Pose& other, float w) {
    w = Mathf::Clamp01(w);
    const std::uint64_t both = bones | other.bones;
    for (std::uint64_t m = both; m; m &= m - 1) {
        const int b = std::countr_zero(m);
        rotations[b] = Quaternion::Slerp(rotations[b], other.rotations[b], w);
    }
    bones = both;
    if (hasHipsOffset || other.hasHipsOffset) {
        hipsOffset = Vector3::Lerp(hipsOffset, other.hipsOffset, w);
        hasHipsOffset = true;
    }
}

void Pose::Override(const Pose& layer, float w, std::uint64_t mask) {
    Layer(
        *this, layer, w, mask,
        [](const Quaternion& a, const Quaternion& b, float t) { return Quaternion::Slerp(a, b, t); },
        [](const Vector3& a, const Vector3& b, float t) { return Vector3::Lerp(a, b, t); });
}

void Pose::Add(const Pose& layer, float w, std::uint64_t mask) {
    Layer(
        *this, layer, w, mask,
        [](const Quaternion& a, const Quaternion& b, float t) {
            return a * Quaternion::Slerp(Quaternion::identity, b, t);
        },
        [](const Vector3& a, const Vector3& b, float t) { return a + b * t; });
}

void PoseMixer::Add(const Pose& pose, float weight) {
    if (weight <= 0.0f)
        return;
    for (std::uint64_t m = pose.bones; m; m &= m - 1) {
        const int b = std::countr_zero(m);
        const Quaternion q = Aligned(pose.rotations[b], Quaternion::identity);
        Quaternion& s = sums_[b];
        s = Quaternion(s.x + q.x * weight, s.y + q.y * weight, s.z + q.z * weight, s.w + q.w * weight);
        weights_[b] += weight;
    }
    bones_ |= pose.bones;
    if (pose.hasHipsOffset) {
        hipsOffset_ += pose.hipsOffset * weight;
        hipsWeight_ += weight;
    }
}

void PoseMixer::Finish(Pose& out, float total) const {
    out = Pose();
    out.bones = bones_;
    for (std::uint64_t m = bones_; m; m &= m - 1) {
        const int b = std::countr_zero(m);
        // The children that do not hold the bone pull it towards the rest pose.
        const float rest = Mathf::Max(0.0f, total - weights_[b]);
        const Quaternion& s = sums_[b];
        out.rotations[b] = Quaternion(s.x, s.y, s.z, s.w + rest).normalized();
    }
    if (hipsWeight_ > 0.0f) {
        out.hipsOffset = total > 0.0f ? hipsOffset_ / total : hipsOffset_;
        out.hasHipsOffset = true;
    }
}

}  // namespace engine
