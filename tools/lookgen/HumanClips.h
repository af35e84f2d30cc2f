// HumanClips: the human figure's clips, simple readable motion made of a few stances each: standing and
// moving, in the air, climbing and on the rope, fighting and being hit, throwing and aiming, getting into
// and sitting in vehicles, riding. Each clip is named as the file it is written to
// (content/Animators/Human/<name>.anim.json), which the human controller's states name.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/lookgen/Stance.h"

namespace lookgen {

struct ClipSpec {
    std::string name;
    // Keys by normalized time over one cycle of the state, 0 to 1; a looping clip ends where it starts.
    std::vector<std::pair<float, Stance>> keys;
};

std::vector<ClipSpec> HumanClips();

// The hips' height above the character's root at rest, which the lying and seated stances drop by.
constexpr float kHipsHeight = 1.0f;

}  // namespace lookgen
