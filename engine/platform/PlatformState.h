// PlatformState: the device and application facts of one runtime (what the static Application,
// SystemInfo and QualitySettings read and write). It lives as a system of the runtime's persistent scene,
// so every runtime (and every test) starts from the defaults.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/platform/QualityLevel.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

class PlatformState : public SceneSystem {
public:
    PlatformState();

    // The state of the current runtime; without one, a process-wide default.
    static PlatformState& Current();

    // Application
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::optional<SystemLanguage> language;           // detected on first read unless set
    std::optional<NetworkReachability> reachability;  // detected on each read unless set
    std::string productName = "city";
    std::string version = "1.0";
    std::string identifier = "org.city.game";
    int targetFrameRate = -1;
    std::vector<std::string> openedUrls;
    std::function<void(const std::string&)> urlOpener;  // empty: headless, links are only recorded

    // SystemInfo overrides (detected from the machine when unset)
    std::optional<int> systemMemorySize;
    std::optional<std::string> deviceModel;

    // QualitySettings
    std::vector<QualityLevel> qualityLevels;
    int qualityLevel = 0;
    QualityLevel quality;  // the settings in force: the chosen level's, plus changes made since
};

}  // namespace engine
