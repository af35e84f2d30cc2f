/*
 * Registers quit by name, so a button can call it and end the application.
 */
#include "game/core/startup/quitButton.h"

#include "engine/platform/Application.h"

namespace game {

void quitButton::Describe(engine::TypeBuilder<quitButton>& t) {
    t.Method("quit", &quitButton::quit);
}

void quitButton::quit() {
    engine::Application::Quit();
}

}  // namespace game
