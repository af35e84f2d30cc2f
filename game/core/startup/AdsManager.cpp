/*
 * Runs ads and notifications through one surviving instance and a state object behind the static
 * accessors. The more-games text reaches Init directly or waits in that state until Awake makes an
 * instance. Init creates the ad controls, whose events then set the rewarded flag, run the reward
 * callback and start the next load. Before Init, ShowAds and ShowRewarded do nothing, while
 * LoadFullAds creates the control it needs. The notification schedule is rebuilt whole at start,
 * pause and quit.
 */
#include "game/core/startup/AdsManager.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSystem.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "game/core/sdk/StoreLinks.h"
#include "game/core/startup/ConstantSdk.h"

namespace game {

using engine::Debug;

namespace {

// The ads manager's whole-run state, kept in the persistent scene so each runtime starts afresh.
struct AdsRunState : engine::SceneSystem {
    engine::Ref<AdsManager> instance;
    AdsManager::RewardCallback reward;
    bool fullAdsIsReady = false;
    bool rewradIsReady = false;
    // More-games data that arrived before any instance existed.
    std::optional<std::string> pendingMoreGames;
};

AdsRunState& State() {
    // With no current runtime the state falls back to a function static, so the accessors still
    // work but their values last as long as the process.
    if (engine::Runtime* runtime = engine::Runtime::Current())
        return runtime->persistentScene().System<AdsRunState>();
    static AdsRunState withoutRuntime;
    return withoutRuntime;
}

bool Online() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

void AdsManager::Describe(engine::TypeBuilder<AdsManager>& t) {
    engine::Field(t, "_noti12h", &AdsManager::_noti12h);
    engine::Field(t, "_noti20h", &AdsManager::_noti20h);
    engine::Field(t, "_loadingAds", &AdsManager::_loadingAds);
    engine::Field(t, "_contentLoading", &AdsManager::_contentLoading);
    engine::Field(t, "_textContentLoading", &AdsManager::_textContentLoading);
}

AdsManager* AdsManager::Instance() {
    return State().instance.get();
}
AdsManager::RewardCallback& AdsManager::reward() {
    return State().reward;
}
bool& AdsManager::_fullAdsIsReady() {
    return State().fullAdsIsReady;
}
bool& AdsManager::_rewradIsReady() {
    return State().rewradIsReady;
}

void AdsManager::InitInstance(const std::string& moreGames) {
    if (AdsManager* ads = Instance()) {
        ads->Init(moreGames);
    } else {
        State().pendingMoreGames = moreGames;
    }
}

void AdsManager::Awake() {
    AdsRunState& state = State();
    // Read before the assignment below, because afterwards the instance is set in either case and
    // the pending data could not be kept for a new instance only.
    const bool becameInstance = !state.instance;
    if (becameInstance) {
        state.instance = this;
        engine::Object::DontDestroyOnLoad(gameObject());
    } else if (state.instance.get() != this) {
        engine::Object::Destroy(gameObject());
    }
    engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    _listMoregame = {};
    state.rewradIsReady = false;
    if (becameInstance && state.pendingMoreGames) {
        // The text is moved out and the slot cleared before Init runs, so it is handed over once.
        std::string moreGames = std::move(*state.pendingMoreGames);
        state.pendingMoreGames.reset();
        Init(moreGames);
    }
}

void AdsManager::Start() {
    ScheduleNotifications();
}

void AdsManager::OnApplicationPause(bool paused) {
    if (paused)
        ScheduleNotifications();
}

void AdsManager::OnApplicationQuit() {
    ScheduleNotifications();
}

void AdsManager::ScheduleNotifications() {
    // A copy on its way out leaves the schedule to the instance.
    if (Instance() != this)
        return;
    // Until the splash has created the facade there is nothing to schedule with; a later pause or
    // quit tries again.
    const std::shared_ptr<SDKControl>& sdk = ConstantSdk::sdkControl();
    if (!sdk)
        return;
    // The whole id range is cancelled first because the plan depends on the hour: ids 0 and 1
    // planned at 08:00 are missing from a plan made at 10:00 and would otherwise be left as they
    // were.
    for (int id = ComebackNotifications::FIRST_ID; id <= ComebackNotifications::LAST_ID; ++id)
        sdk->cancelAlarm(id);
    for (const auto& entry : ComebackNotifications::Plan(localClock())) {
        sdk->startNotiSpecial(entry.id, NOTIFICATION_TITLE, RandomText(entry.evening ? _noti20h : _noti12h),
                              -1, entry.seconds, "#000cff", "#000000");
    }
}

const std::string& AdsManager::RandomText(const std::vector<std::string>& texts) {
    static const std::string none;
    // An empty list must be caught here, since size() - 1 would wrap around to a huge index. The
    // static string keeps the returned reference valid after the call.
    if (texts.empty())
        return none;
    return texts[std::uniform_int_distribution<std::size_t>(0, texts.size() - 1)(textRandom)];
}

void AdsManager::Init(const std::string& moreGames) {
    rewardAds = RewaredAdControl::Create();
    rewardAds->setRewardedVideoListener();
    // The handlers are added before the first load request, so that its result cannot arrive
    // unheard.
    rewardAds->AdRewardedVideoErrors.Add(
        [](const RewaredAdControl&, const AdListenerEventAgr&) { Debug::Log("Load Admob video error"); });
    rewardAds->AdRewardedVideoLoaded.Add([](const RewaredAdControl&, const AdListenerEventAgr&) {
        Debug::Log("Load Admob video completed");
        _rewradIsReady() = true;
    });
    rewardAds->AdRewardedVideoSuccess.Add([](const RewaredAdControl&, const AdListenerEventAgr&) {
        // The callback is looked up when the event fires, so it is the one stored by the latest
        // ShowRewarded that found a video ready. An empty callback is skipped.
        if (RewardCallback& callback = reward())
            callback();
    });
    rewardAds->AdRewardedVideoClose.Add([](const RewaredAdControl&, const AdListenerEventAgr&) {
        // Asks for the instance at the time of the event instead of capturing this, and does
        // nothing when there is none.
        if (AdsManager* ads = Instance())
            ads->LoadRewarded();
    });
    rewardAds->loadRewarded(REWARDED_PLACEMENT);
    Debug::Log("Load rewarded Ads");

    interAds = InterstitialAdControl::Create();
    // Replaces the empty list from Awake; UpdateGame and the more-games items find no entries
    // until this has run.
    _listMoregame = ListMoregame::FromJson(moreGames);
    // Init requests no interstitial itself. The flag stays false until onAdLoaded sets it, so the
    // next LoadFullAds will ask for one.
    _fullAdsIsReady() = false;
}

void AdsManager::ShowAds(bool notactive) {
    if (!interAds)
        return;
    // These conditions decide only about the overlay: offline or with notactive set it is left
    // out, yet the show request below is still made.
    if (Online() && !notactive && _loadingAds) {
        _loadingAds->SetActive(true);
        if (_textContentLoading)
            _textContentLoading->SetText(RandomText(_contentLoading));
        StartCoroutine(HideLoadingAds());
    }
    interAds->showAds(INTERSTITIAL_PLACEMENT);
}

engine::IEnumerator AdsManager::HideLoadingAds() {
    // Real time makes the overlay go away even while game time is stopped. The reference is tested
    // again after the wait, as the object may have been destroyed meanwhile.
    co_yield engine::WaitForSecondsRealtime{0.5f};
    if (_loadingAds)
        _loadingAds->SetActive(false);
}

void AdsManager::LoadFullAds() {
    if (!interAds)
        interAds = InterstitialAdControl::Create();
    // A ready interstitial is not requested again; onAdError or onDismissed must clear the flag
    // first.
    if (!_fullAdsIsReady())
        interAds->loadAds(INTERSTITIAL_PLACEMENT);
}

void AdsManager::ShowRewarded(RewardCallback callback) {
    if (!rewardAds)
        return;
    // When no video is ready the callback is dropped, not queued: the call only requests a video,
    // and the caller has to ask again once it has loaded.
    if (_rewradIsReady()) {
        reward() = std::move(callback);
        rewardAds->showRewarded(REWARDED_PLACEMENT);
    } else {
        rewardAds->loadRewarded(REWARDED_PLACEMENT);
    }
}

void AdsManager::LoadRewarded() {
    if (rewardAds)
        rewardAds->loadRewarded(REWARDED_PLACEMENT);
}

void AdsManager::ShowBanner() {
    if (const auto& sdk = ConstantSdk::sdkControl())
        sdk->showBanner(BANNER_PLACEMENT, BANNER_POSITION);
}

void AdsManager::HideBanner() {
    if (const auto& sdk = ConstantSdk::sdkControl())
        sdk->HideBanner();
}

void AdsManager::onAdLoaded() {
    _fullAdsIsReady() = true;
}

void AdsManager::onAdError() {
    _fullAdsIsReady() = false;
    // Takes the overlay away at once if it is still up, ahead of its 0.5 s timer.
    if (_loadingAds)
        _loadingAds->SetActive(false);
}

void AdsManager::onDismissed() {
    // Cleared before LoadFullAds, which would otherwise see a ready interstitial and skip the
    // request. Only a dismissal preloads the next one; an error does not lead straight to another
    // load.
    _fullAdsIsReady() = false;
    if (_loadingAds)
        _loadingAds->SetActive(false);
    LoadFullAds();
}

void AdsManager::UpdateGame() {
    // The list is empty until the splash data has been read, and then there is no page to open.
    if (_listMoregame.apps.empty())
        return;
    StoreLinks::OpenAppDetails(_listMoregame.apps[0].pkm);
}

}  // namespace game
