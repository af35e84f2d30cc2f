#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/NetworkRoutes.h"
#include "engine/platform/PlatformState.h"
#include "engine/platform/UrlOpener.h"
#include "engine/prefs/PreferencePath.h"

namespace engine {
namespace {
PlatformState& State() {
    return PlatformState::Current();
}
}  // namespace

RuntimePlatform Application::platform() {
    return State().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    State().platform = platform;
}

bool Application::isMobilePlatform() {
    const RuntimePlatform p = State().platform;
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

SystemLanguage Application::systemLanguage() {
    PlatformState& s = State();
    if (!s.language)
        s.language = SystemLanguageFromEnvironment();
    return *s.language;
}
void Application::SetSystemLanguage(SystemLanguage language) {
    State().language = language;
}

NetworkReachability Application::internetReachability() {
    const PlatformState& s = State();
    return s.reachability ? *s.reachability : DetectReachability();
}
void Application::SetInternetReachability(NetworkReachability reachability) {
    State().reachability = reachability;
}

const std::string& Application::productName() {
    return State().productName;
}
void Application::SetProductName(const std::string& name) {
    State().productName = name;
}
const std::string& Application::identifier() {
    return State().identifier;
}
void Application::SetIdentifier(const std::string& identifier) {
    State().identifier = identifier;
}
const std::string& Application::version() {
    return State().version;
}
void Application::SetVersion(const std::string& version) {
    State().version = version;
}

int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}

void Application::Quit() {
    if (Runtime* runtime = Runtime::Current())
        runtime->RequestQuit();
}

bool Application::isPlaying() {
    return Runtime::Current() != nullptr;
}

void Application::OpenURL(const std::string& url) {
    PlatformState& s = State();
    s.openedUrls.push_back(url);
    if (isMobilePlatform() || !s.urlOpener)
        return;
    if (!IsWebUrl(url)) {
        Debug::LogWarningFormat("Refused to open '{0}': only http and https links are opened.", url);
        return;
    }
    // A copy: the opener may replace itself.
    UrlOpener opener = s.urlOpener;
    opener(url);
}

const std::vector<std::string>& Application::openedURLs() {
    return State().openedUrls;
}
void Application::SetUrlOpener(UrlOpener opener) {
    State().urlOpener = std::move(opener);
}

std::string Application::persistentDataPath() {
    return DefaultPreferencePath(State().productName).parent_path().string();
}

std::string Application::temporaryCachePath() {
    return DefaultCacheFolder(State().productName).string();
}

}  // namespace engine
