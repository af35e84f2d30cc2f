#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/data/JsonText.h"

namespace engine {

namespace {
using json = nlohmann::json;

struct ClipError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
}  // namespace

// Reads the clip format: {"bones": {"LeftUpperLeg": [[t, x, y, z], ...]}, "hips": [[t, x, y, z], ...]},
// rotations as Euler angles in degrees (as the data format writes quaternions), the hips' offset in metres
// in the armature's frame.
class AnimationClipReader {
public:
    static void Read(const json& root, AnimationClip& clip) {
        if (!root.is_object())
            throw ClipError("a clip is a JSON object");
        for (const auto& [key, value] : root.items())
            if (key != "bones" && key != "hips" && key != "name")
                throw ClipError("unknown key '" + key + "'");
        auto bones = root.find("bones");
        if (bones == root.end() || !bones->is_object() || bones->empty())
            throw ClipError("'bones' names at least one bone with its keys");
        for (const auto& [name, keys] : bones->items()) {
            auto bone = HumanBodyBonesFromName(name);
            if (!bone || *bone == HumanBodyBones::LastBone)
                throw ClipError("unknown bone '" + name + "'");
            AnimationClip::Track track;
            track.bone = *bone;
            for (const auto& [t, v] : Keys(keys, "bone '" + name + "'"))
                track.keys.emplace_back(t, Quaternion::Euler(v));
            clip.bones_ |= Pose::Bit(static_cast<int>(*bone));
            clip.tracks_.push_back(std::move(track));
        }
        auto hips = root.find("hips");
        if (hips != root.end()) {
            auto keys = Keys(*hips, "'hips'");
            clip.hipsOffset_ = keys.size() == 1 ? KeyedValue<Vector3>(keys.front().second)
                                                : KeyedValue<Vector3>(std::move(keys));
            clip.hasHipsOffset_ = true;
        }
    }

private:
    static float Number(const json& v, const std::string& what) {
        const auto number = JsonFloat(v);
        if (!number)
            throw ClipError(what + ": keys are [time, x, y, z] of finite numbers");
        return *number;
    }

    // Keys [t, x, y, z] with t in 0..1, strictly increasing.
    static std::vector<std::pair<float, Vector3>> Keys(const json& list, const std::string& what) {
        if (!list.is_array() || list.empty())
            throw ClipError(what + " needs a list of keys [time, x, y, z]");
        std::vector<std::pair<float, Vector3>> keys;
        for (const json& k : list) {
            if (!k.is_array() || k.size() != 4)
                throw ClipError(what + ": keys are [time, x, y, z] of finite numbers");
            const float t = Number(k[0], what);
            if (t < 0.0f || t > 1.0f)
                throw ClipError(what + ": a key's time is normalized, from 0 to 1");
            if (!keys.empty() && t <= keys.back().first)
                throw ClipError(what + ": key times must increase");
            keys.emplace_back(t, Vector3(Number(k[1], what), Number(k[2], what), Number(k[3], what)));
        }
        return keys;
    }
};

Quaternion AnimationClip::SampleTrack(const Track& track, float t) const {
    const auto& keys = track.keys;
    if (t <= keys.front().first || keys.size() == 1)
        return keys.front().second;
    if (t >= keys.back().first)
        return keys.back().second;
    auto next =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const auto& key) { return v < key.first; });
    auto previous = next - 1;
    const float span = next->first - previous->first;
    return Quaternion::Slerp(previous->second, next->second, (t - previous->first) / span);
}

void AnimationClip::Sample(float t, Pose& out) const {
    for (const Track& track : tracks_)
        out.rotations[static_cast<size_t>(track.bone)] = SampleTrack(track, t);
    out.bones |= bones_;
    if (hasHipsOffset_) {
        out.hipsOffset = hipsOffset_.Evaluate(t);
        out.hasHipsOffset = true;
    }
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(std::string_view text, const std::string& name,
                                                       std::string& error) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name_ = name;
    auto root = ParseJsonText<json>(text, error);
    if (!root) {
        error = "JSON " + error;
        return nullptr;
    }
    try {
        AnimationClipReader::Read(*root, *clip);
    } catch (const ClipError& e) {
        error = e.what();
        return nullptr;
    }
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::filesystem::path& folder,
                                                   const std::string& name, std::string& error) {
    const std::filesystem::path path = folder / (name + ".anim.json");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot open the clip file";
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto clip = FromJson(text.str(), name, error);
    if (!clip)
        error = path.string() + ": " + error;
    return clip;
}

}  // namespace engine
