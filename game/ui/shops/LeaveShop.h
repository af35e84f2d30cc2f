// Leaving a shop: the camera that fits the panel shown next (the menu's for the main menu, else the
// player's), then that panel.
#pragma once

#include "game/core/panels/PanelType.h"

namespace game {

class CameraManager;
class PanelsManager;

void LeaveShopFor(PanelType exitPanel, CameraManager* cameraManager, PanelsManager* panelsManager);

}  // namespace game
