// Pose: the local rotations of a humanoid's bones relative to their rest pose, and the hips' offset from
// their rest position, with the set of bones it holds. Clips are sampled into poses; transitions, blend
// trees and layers mix them.
#pragma once

#include <array>
#include <cstdint>

#include "engine/anim/HumanBodyBones.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Pose {
    static constexpr int kBones = static_cast<int>(HumanBodyBones::LastBone);
    static constexpr std::uint64_t Bit(int bone) { return std::uint64_t{1} << bone; }

    std::array<Quaternion, kBones> rotations;
    // The bones this pose holds (bit i for HumanBodyBones i); the others stand at rest.
    std::uint64_t bones = 0;
    Vector3 hipsOffset;
    bool hasHipsOffset = false;

    Pose() { rotations.fill(Quaternion::identity); }

    bool Holds(int bone) const { return (bones & Bit(bone)) != 0; }
    bool empty() const { return bones == 0 && !hasHipsOffset; }

    // Moves towards `other` by w (0 keeps this pose, 1 gives the other). A bone held by only one side
    // blends with the rest pose of the other.
    void BlendTowards(const Pose& other, float w);
    // A layer over this pose: the bones of `mask` that the layer holds (and the hips' offset, when the
    // hips are in the mask) move towards the layer's by w (override) or take its rotation on top, scaled
    // by w (additive).
    void Override(const Pose& layer, float w, std::uint64_t mask);
    void Add(const Pose& layer, float w, std::uint64_t mask);
};

// Mixes several weighted poses, as a blend tree does: each bone is the normalized weighted sum of the
// children's rotations (the rest pose standing in where a child does not hold the bone).
class PoseMixer {
public:
    PoseMixer() { sums_.fill(Quaternion(0, 0, 0, 0)); }

    void Add(const Pose& pose, float weight);
    // The mix of everything added, whose weights sum to `total`.
    void Finish(Pose& out, float total) const;

private:
    std::array<Quaternion, Pose::kBones> sums_;  // not rotations: weighted sums, from zero
    std::array<float, Pose::kBones> weights_{};
    std::uint64_t bones_ = 0;
    Vector3 hipsOffset_;
    float hipsWeight_ = 0.0f;
};

}  // namespace engine
