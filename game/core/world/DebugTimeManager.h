// DebugTimeManager: a debugging component without behaviour.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class DebugTimeManager : public engine::MonoBehaviour {};

}  // namespace game
