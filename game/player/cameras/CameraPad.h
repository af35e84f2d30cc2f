// The touch pad "CameraPad" that the cameras listen to for free look. The HUD panel that holds it may be
// hidden when a camera starts, so inactive pads count too.
#pragma once

#include "engine/touch/TouchPad.h"

namespace game {

engine::TouchPad* FindCameraPad();

}  // namespace game
