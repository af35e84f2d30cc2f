// Looks: every look template the generator writes: the cars (sedan, taxi, police car and the sedan's wreck),
// the pick-ups (health, armor, money, ammunition, a gun) and the markers. Each is written to
// "Templates/Looks/<name>.json".
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/lookgen/LookNode.h"

namespace lookgen {

// (template name below Looks/, root) pairs.
std::vector<std::pair<std::string, LookNode>> Looks();

}  // namespace lookgen
