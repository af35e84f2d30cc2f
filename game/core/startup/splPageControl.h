// splPageControl: the splash scene "splpage". It starts the plug-in (ads and analytics), waits for its
// finish callback, hands the more-games data to the ads manager, shows the banner and one interstitial,
// and goes on to the scene with build index 1; offline it shows the network popup instead. Two checks,
// ten seconds after start-up and ten seconds after the finish callback, decide when the plug-in or the
// interstitial keeps the player waiting.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/sdk/InterstitialAdControl.h"
#include "game/core/sdk/RewaredAdControl.h"
#include "game/core/sdk/SDKControl.h"

namespace game {

class splPageControl : public engine::MonoBehaviour {
public:
    static constexpr const char* SCENE_NAME = "splpage";
    static constexpr int NEXT_SCENE = 1;
    static constexpr float CHECK_DELAY = 10.0f;
    static constexpr float SHOW_DELAY = 0.25f;
    static constexpr float INIT_TIME_OUT = 10.0f;
    // The analytics key of the other application (chosen when running under its package) and ours.
    static constexpr const char* OTHER_PACKAGE = "com.kestra7.citytwo";
    static constexpr const char* OTHER_ANALYTICS_KEY = "K7Q2XH4M9TBW3N5RZC8D";
    static constexpr const char* ANALYTICS_KEY = "P4V8J2L6S1F9G3YD7K0M";

    engine::Ref<engine::GameObject> popupNetwork;

    // Runtime state
    // The plug-in's interstitial listener for the whole run (the plug-in keeps it once registered).
    std::shared_ptr<InterstitialAdControl> interAdControl;
    std::shared_ptr<RewaredAdControl> rewardAds;

    void Awake() override;

    // Goes on to the scene with build index 1 (for a control of the popup).
    void StartGame();

    static std::string AnalyticsKey(SDKControl& sdk);
    static void Describe(engine::TypeBuilder<splPageControl>& t);

private:
    // The plug-in's callbacks reach the splash through a handle: they may arrive after it is gone.
    static void OnFinishInit(const engine::Ref<splPageControl>& splash);
    static bool InSplash(const engine::Ref<splPageControl>& splash);
    static void OnAdLoaded(const engine::Ref<splPageControl>& splash);
    static void OnAdError(const engine::Ref<splPageControl>& splash);
    static void OnAdDismissed(const engine::Ref<splPageControl>& splash);

    engine::IEnumerator CheckNetWorkError();
    engine::IEnumerator ShowInterstitialSoon();
    void NextSceneOrPopup();
};

}  // namespace game
