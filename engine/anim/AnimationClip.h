// AnimationClip: keyframed bone rotations over one cycle of a state's normalized time (0 to 1), for the
// humanoid bones it names, relative to each bone's rest pose, and optionally the hips' offset from their
// rest position. Rotations are interpolated along the shortest arc between keys and held before the first
// and after the last key. Clips are data (docs/animator.md, "Clips"); a state or blend-tree child names
// its clip, and the animator poses the bones from it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/KeyedValue.h"
#include "engine/anim/Pose.h"
#include "engine/math/Quaternion.h"

namespace engine {

class AnimationClip {
public:
    struct Track {
        HumanBodyBones bone = HumanBodyBones::Hips;
        std::vector<std::pair<float, Quaternion>> keys;  // by time
    };

    const std::string& name() const { return name_; }
    const std::vector<Track>& tracks() const { return tracks_; }
    // The bones the clip moves (bit i for HumanBodyBones i).
    std::uint64_t bones() const { return bones_; }
    bool hasHipsOffset() const { return hasHipsOffset_; }

    // The pose at normalized time t within the cycle (0 to 1): writes the clip's bones and the hips' offset.
    void Sample(float t, Pose& out) const;
    Quaternion SampleTrack(const Track& track, float t) const;

    // From JSON text or a parsed file; a broken clip is nothing, with `error` saying what and where.
    static std::shared_ptr<AnimationClip> FromJson(std::string_view text, const std::string& name,
                                                   std::string& error);
    // The file "<name>.anim.json" below `folder`, named `name`.
    static std::shared_ptr<AnimationClip> Load(const std::filesystem::path& folder, const std::string& name,
                                               std::string& error);

private:
    friend class AnimationClipReader;

    std::string name_;
    std::vector<Track> tracks_;
    std::uint64_t bones_ = 0;
    KeyedValue<Vector3> hipsOffset_;
    bool hasHipsOffset_ = false;
};

}  // namespace engine
