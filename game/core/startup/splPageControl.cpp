/*
 * Drives start-up from the splash to the next scene through plug-in callbacks, with timed checks
 * as a fallback. Awake starts the first check and the plug-in; OnFinishInit swaps that check for a
 * second one, sets up the ads manager and loads an interstitial. While the splash is active, the
 * ad's events lead to showing it or leaving the scene; afterwards the same handlers pass them to
 * AdsManager.
 */
#include "game/core/startup/splPageControl.h"

#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "game/core/startup/AdsManager.h"
#include "game/core/startup/ConstantSdk.h"

namespace game {

using engine::Debug;
using engine::Ref;
using engine::SceneManager;

namespace {

bool Online() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

void splPageControl::Describe(engine::TypeBuilder<splPageControl>& t) {
    engine::Field(t, "popupNetwork", &splPageControl::popupNetwork);
    t.Method("StartGame", &splPageControl::StartGame);
}

std::string splPageControl::AnalyticsKey(SDKControl& sdk) {
    return sdk.GetPackageName() == OTHER_PACKAGE ? OTHER_ANALYTICS_KEY : ANALYTICS_KEY;
}

void splPageControl::Awake() {
    if (popupNetwork)
        popupNetwork->SetActive(false);
    // Started under a name so that OnFinishInit can stop it by that name.
    StartCoroutine(CheckNetWorkError(), "CheckNetWorkError1");

    // Held by reference: assigning a new control here stores it in ConstantSdk, where OnFinishInit
    // reads it back.
    std::shared_ptr<SDKControl>& sdk = ConstantSdk::sdkControl();
    if (!sdk)
        sdk = SDKControl::Create();
    const Ref<splPageControl> self = this;
    // Subscribe before initSDK, so that a finish cannot come before its handler. The lambda holds
    // a handle, not this, because the splash may be gone by then.
    sdk->onFinish.Add([self](const SDKControl&, const SDKInitListenerEventArgs&) { OnFinishInit(self); });
    sdk->initSDK(AnalyticsKey(*sdk), INIT_TIME_OUT);
}

void splPageControl::StartGame() {
    SceneManager::LoadScene(NEXT_SCENE);
}

engine::IEnumerator splPageControl::CheckNetWorkError() {
    co_yield engine::WaitForSeconds{CHECK_DELAY};
    NextSceneOrPopup();
}

// Offline with no popup assigned, nothing happens and the splash stays.
void splPageControl::NextSceneOrPopup() {
    if (Online()) {
        SceneManager::LoadScene(NEXT_SCENE);
    } else if (popupNetwork) {
        popupNetwork->SetActive(true);
    }
}

// A finish that arrives after the splash is gone still sets the ads up for the run: the ads manager gets
// its data and the interstitial listener is registered; only the splash's own checks are left out.
void splPageControl::OnFinishInit(const Ref<splPageControl>& splash) {
    Debug::Log("Finish init SDK");
    // The finish callback restarts the wait: the interstitial gets a full ten seconds of its own,
    // however long the plug-in took.
    if (splPageControl* s = splash.get()) {
        s->StopCoroutine("CheckNetWorkError1");
        s->StartCoroutine(s->CheckNetWorkError(), "CheckNetWorkError2");
    }
    const std::shared_ptr<SDKControl>& sdk = ConstantSdk::sdkControl();
    if (!sdk)
        return;
    // Comes before the interstitial is loaded, because its handlers look up AdsManager::Instance()
    // once the splash is over.
    AdsManager::InitInstance(sdk->getMoreApp());
    sdk->showBanner(AdsManager::BANNER_PLACEMENT, AdsManager::BANNER_POSITION);

    std::shared_ptr<InterstitialAdControl> control = InterstitialAdControl::Create();
    // ShowInterstitialSoon reads this member, so it must be set before an ad can load.
    if (splPageControl* s = splash.get())
        s->interAdControl = control;
    control->setAdListener();
    control->AdLoaded.Add(
        [splash](const InterstitialAdControl&, const AdListenerEventAgr&) { OnAdLoaded(splash); });
    control->AdError.Add(
        [splash](const InterstitialAdControl&, const AdListenerEventAgr&) { OnAdError(splash); });
    control->AdDismissed.Add(
        [splash](const InterstitialAdControl&, const AdListenerEventAgr&) { OnAdDismissed(splash); });
    // Loading comes last, when the three handlers are already in place.
    control->loadAds(AdsManager::INTERSTITIAL_PLACEMENT);
}

// Both tests matter: the handle may be empty, and a live splash object does not prove that its
// scene is still the active one.
bool splPageControl::InSplash(const Ref<splPageControl>& splash) {
    return splash && SceneManager::GetActiveScene().name() == SCENE_NAME;
}

void splPageControl::OnAdLoaded(const Ref<splPageControl>& splash) {
    Debug::Log("Full ads Loaded");
    if (InSplash(splash)) {
        splash->StartCoroutine(splash->ShowInterstitialSoon());
    } else if (AdsManager* ads = AdsManager::Instance()) {
        ads->onAdLoaded();
    }
}

engine::IEnumerator splPageControl::ShowInterstitialSoon() {
    co_yield engine::WaitForSeconds{SHOW_DELAY};
    if (interAdControl)
        interAdControl->showAds(AdsManager::INTERSTITIAL_PLACEMENT);
}

void splPageControl::OnAdError(const Ref<splPageControl>& splash) {
    Debug::Log("Full ads Error");
    if (InSplash(splash)) {
        splash->NextSceneOrPopup();
    } else if (AdsManager* ads = AdsManager::Instance()) {
        ads->onAdError();
    }
}

void splPageControl::OnAdDismissed(const Ref<splPageControl>& splash) {
    Debug::Log("Full ads Dismissed");
    if (InSplash(splash)) {
        // The second check may still be waiting; stopping it prevents a second load of the next
        // scene.
        splash->StopCoroutine("CheckNetWorkError2");
        SceneManager::LoadScene(NEXT_SCENE);
    } else if (AdsManager* ads = AdsManager::Instance()) {
        ads->onDismissed();
    }
}

}  // namespace game
