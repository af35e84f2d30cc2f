// Numbers as the generated files write them: rounded to a few decimals without trailing zeros, so files
// stay short and a change shows only where a value changed.
#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace lookgen {

std::string Number(float value, int decimals = 3);
// "[x, y, z]".
std::string List(const engine::Vector3& v, int decimals = 3);

}  // namespace lookgen
