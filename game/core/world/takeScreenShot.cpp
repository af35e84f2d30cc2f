#include "game/core/world/takeScreenShot.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/viewer/Viewer.h"
#include "game/core/saves/SavedNumbers.h"

namespace game {

std::string takeScreenShot::FileName() const {
    return engine::Application::productName() + "_ScreenShot-" + resolution + "-" +
           std::to_string(engine::PlayerPrefs::GetInt("number")) + ".png";
}

void takeScreenShot::Update() {
    if (!engine::Input::GetKeyDown(key))
        return;
    resolution = std::to_string(Width) + "X" + std::to_string(Height);
    const std::string path = FileName();
    std::string error;
    if (engine::Runtime* runtime = engine::Runtime::Current();
        !runtime || !engine::WriteScreenshot(*runtime, Width, Height, path, error))
        engine::Debug::LogErrorFormat("Screenshot '{0}' was not written: {1}", path, error);
    engine::PlayerPrefs::SetInt("number", SaturatingAdd(engine::PlayerPrefs::GetInt("number"), 1));
}

}  // namespace game
