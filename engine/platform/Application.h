// Application: what the game asks of the running program and its device: the platform, the language, the
// network, the product's name and version, the frame-rate target, quitting, opening links and the folder
// for saved data. The setters serve tests and the start-up code (offline paths, a phone's platform).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/RuntimePlatform.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

class Application {
public:
    Application() = delete;

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    // True on phones (Android, iPhone).
    static bool isMobilePlatform();

    // From the process's locale unless set.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);

    // From the system's routing tables on each read unless set.
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    static const std::string& productName();
    static void SetProductName(const std::string& name);
    // The application's store identifier ("org.city.game").
    static const std::string& identifier();
    static void SetIdentifier(const std::string& identifier);
    static const std::string& version();
    static void SetVersion(const std::string& version);

    // Frames per second the frame loop aims at; -1 is the platform's default.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Asks the runtime to stop after the current frame.
    static void Quit();
    // True while a runtime runs the game.
    static bool isPlaying();

    // Records the link; on desktop platforms http and https links are handed to the URL opener (none by
    // default: headless runs only record). Other links, and every link on phones, are only recorded.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs();
    using UrlOpener = std::function<void(const std::string& url)>;
    // The app installs OpenUrlWithSystem here; an empty opener turns handing over off.
    static void SetUrlOpener(UrlOpener opener);

    // The folder for saved data: next to the preference store, under the user's data folder.
    static std::string persistentDataPath();
    // The folder for data the game can make again (baked meshes), under the user's cache folder.
    static std::string temporaryCachePath();
};

}  // namespace engine
