// AdsManager: the game's single entry point for ads and local notifications. One instance lives for the
// whole run (a later copy destroys its own object). It shows and preloads interstitials, shows rewarded
// videos with a reward callback, shows and hides the banner, schedules the "come back" notifications when
// the game starts, goes to the background or quits, and holds the more-games data from the splash.
#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/sdk/InterstitialAdControl.h"
#include "game/core/sdk/RewaredAdControl.h"
#include "game/core/startup/ComebackNotifications.h"
#include "game/core/startup/MoregameData.h"

namespace game {

class AdsManager : public engine::MonoBehaviour {
public:
    using ListMoregame = game::ListMoregame;
    using OneMoregame = game::OneMoregame;
    using RewardCallback = std::function<void()>;

    static constexpr const char* INTERSTITIAL_PLACEMENT = "end_game";
    static constexpr const char* REWARDED_PLACEMENT = "reward_ads";
    static constexpr const char* BANNER_PLACEMENT = "run_app";
    static constexpr int BANNER_POSITION = 1;
    static constexpr int TARGET_FRAME_RATE = 50;
    static constexpr const char* NOTIFICATION_TITLE = "Comback my Keldor!";

    // Whole-run state (kept with the runtime).
    static AdsManager* Instance();
    // The callback of the rewarded video being shown.
    static RewardCallback& reward();
    // An interstitial has loaded and not been shown, failed or dismissed since.
    static bool& _fullAdsIsReady();
    // A rewarded video has loaded.
    static bool& _rewradIsReady();

    // The splash hands the more-games data over: to the instance at once, or, when none exists yet, to the
    // first instance made later.
    static void InitInstance(const std::string& moreGames);

    std::vector<std::string> _noti12h;
    std::vector<std::string> _noti20h;
    // Shown while an interstitial opens, with one of the texts.
    engine::Ref<engine::GameObject> _loadingAds;
    std::vector<std::string> _contentLoading;
    engine::Ref<engine::Text> _textContentLoading;

    // Runtime state
    std::shared_ptr<InterstitialAdControl> interAds;
    std::shared_ptr<RewaredAdControl> rewardAds;
    ListMoregame _listMoregame;
    // The local time the notifications count from: the device's clock unless replaced (tests).
    std::function<ComebackNotifications::LocalTime()> localClock = &ComebackNotifications::SystemNow;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Sets up the rewarded and interstitial controls and reads the more-games data.
    void Init(const std::string& moreGames);
    // Shows an interstitial; when online and not notactive, with the loading overlay for 0.5 s real time.
    void ShowAds(bool notactive);
    // Preloads an interstitial when none is ready.
    void LoadFullAds();
    // Shows a rewarded video when one is ready and keeps the callback; otherwise asks for a new video.
    void ShowRewarded(RewardCallback callback);
    void LoadRewarded();
    void ShowBanner();
    void HideBanner();
    // The interstitial callbacks, forwarded by the splash's control.
    void onAdLoaded();
    void onAdError();
    void onDismissed();
    // Opens the store page of this game (entry 0 of the more-games data).
    void UpdateGame();

    static void Describe(engine::TypeBuilder<AdsManager>& t);

private:
    void ScheduleNotifications();
    // Drawn from a generator of its own: how many notifications are planned depends on the hour, and the
    // game's shared random numbers must not (a seeded run would play differently by time of day).
    const std::string& RandomText(const std::vector<std::string>& texts);
    std::minstd_rand textRandom{std::random_device{}()};
    engine::IEnumerator HideLoadingAds();
};

}  // namespace game
