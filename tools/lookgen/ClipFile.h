// ClipFile: a clip's text in the clip format the animator reads (docs/animator.md, "Clips"): each bone's
// keys as [time, x, y, z] Euler degrees, and the hips' offset keys in metres when the clip moves them.
#pragma once

#include <string>

#include "tools/lookgen/HumanClips.h"

namespace lookgen {

std::string ClipFileText(const ClipSpec& clip);

}  // namespace lookgen
