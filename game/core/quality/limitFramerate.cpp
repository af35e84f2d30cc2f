/*
 * Sets the application's target frame rate when the component starts.
 */
#include "game/core/quality/limitFramerate.h"

#include "engine/platform/Application.h"

namespace game {

void limitFramerate::Start() {
    engine::Application::SetTargetFrameRate(45);
}

}  // namespace game
