/*
 * Switches the device's sleep timeout off at start; nothing here restores it.
 */
#include "game/core/startup/MainMenu.h"

#include "engine/render/Screen.h"

namespace game {

void MainMenu::Start() {
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

}  // namespace game
