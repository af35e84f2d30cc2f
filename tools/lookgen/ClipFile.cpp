#include "tools/lookgen/ClipFile.h"

#include "tools/lookgen/Numbers.h"

#include <map>
#include <vector>

namespace lookgen {
namespace {

using engine::Vector3;

std::string Key(float t, const Vector3& v) {
    return "[" + Number(t) + ", " + Number(v.x) + ", " + Number(v.y) + ", " + Number(v.z) + "]";
}

// The keys of one value; a value that never changes is one key.
std::string Keys(const std::vector<std::pair<float, Vector3>>& keys) {
    bool constant = true;
    for (const auto& [t, v] : keys)
        constant = constant && Key(0, v) == Key(0, keys.front().second);
    std::string out = "[";
    if (constant)
        return out + Key(0, keys.front().second) + "]";
    for (size_t i = 0; i < keys.size(); ++i)
        out += (i ? ", " : "") + Key(keys[i].first, keys[i].second);
    return out + "]";
}

}  // namespace

std::string ClipFileText(const ClipSpec& clip) {
    std::vector<engine::HumanBodyBones> order;
    std::map<engine::HumanBodyBones, std::vector<std::pair<float, Vector3>>> bones;
    std::vector<std::pair<float, Vector3>> hips;
    bool movesHips = false;
    for (const auto& [t, stance] : clip.keys) {
        for (const auto& [bone, euler] : stance.BoneAngles()) {
            if (!bones.count(bone))
                order.push_back(bone);
            bones[bone].emplace_back(t, euler);
        }
        hips.emplace_back(t, stance.HipsOffset());
        movesHips = movesHips || Key(0, stance.HipsOffset()) != Key(0, Vector3::zero);
    }
    std::string out = "{\n  \"bones\": {\n";
    for (size_t i = 0; i < order.size(); ++i)
        out += "    \"" + std::string(engine::HumanBodyBonesName(order[i])) + "\": " + Keys(bones[order[i]]) +
               (i + 1 < order.size() ? ",\n" : "\n");
    out += "  }";
    if (movesHips)
        out += ",\n  \"hips\": " + Keys(hips);
    return out + "\n}\n";
}

}  // namespace lookgen
