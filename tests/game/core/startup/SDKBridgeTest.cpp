/*
 * Drives the ad, push and store wrappers with a recording bridge in place of Java. Calls go out
 * through a wrapper method and are read back from the bridge as class name, method and arguments.
 * Callbacks come in the other way: the test names a listener class and method, and the wrapper
 * raises its own event from them. The current bridge is global state, so the fixture sets it
 * before each test body and clears it afterwards. The last test clears it before creating the
 * wrappers, and they then only log and answer empty.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/java/JavaBridge.h"
#include "engine/platform/Application.h"
#include "game/core/sdk/InterstitialAdControl.h"
#include "game/core/sdk/RewaredAdControl.h"
#include "game/core/sdk/SDKControl.h"
#include "game/core/sdk/StoreLinks.h"
#include "tests/support/RecordingBridge.h"

using namespace engine;
using namespace game;

namespace {

using test_support::RecordingBridge;

// Compared as whole strings with the recorded class name. The push class lives in a different
// package from the other two, so the prefix cannot be shared.
const char* kAdCenter = "com.tallowmere.tallowgrove.AdCenter";
const char* kFB = "com.tallowmere.tallowgrove.FB";
const char* kPush = "com.tallowmere.tallowcrest.PushUtil";

// The bridge is a member, so the destructor clears the global pointer in its body, before the
// members are destroyed. Nothing can then reach a dead recorder between two tests.
class SDKBridgeTest : public ::testing::Test {
protected:
    SDKBridgeTest() {
        Debug::SetConsoleEnabled(false);
        JavaBridge::SetCurrent(&bridge);
    }
    ~SDKBridgeTest() override { JavaBridge::SetCurrent(nullptr); }
    // The reference comes from back(), which is undefined on an empty list, and a later recorded
    // call may invalidate it. Use it only after a call has been recorded, and read it again after
    // each one.
    const RecordingBridge::Record& Last() const { return bridge.calls.back(); }

    RecordingBridge bridge;
    LogCapture log;
};

TEST_F(SDKBridgeTest, InitialisationCallsTheAdCenterAndTheFinishCallbackRaisesTheEvent) {
    auto sdk = SDKControl::Create();
    // Starts at a value the callback below does not send, so reading 3 afterwards proves that the
    // handler ran.
    int code = -1;
    std::string text;
    sdk->onFinish.Add([&](const SDKControl&, const SDKInitListenerEventArgs& e) {
        code = e.paramInt;
        text = e.paramString;
    });
    sdk->initSDK("analytics-key", 10);
    // An ASSERT, because Last() must not run on an empty list.
    ASSERT_EQ(bridge.calls.size(), 1u);
    EXPECT_EQ(Last().className, kAdCenter);
    EXPECT_EQ(Last().method, "init");
    // The count is settled before the arguments are indexed. std::get throws when the variant
    // holds another type, so each line below checks the argument's type as well as its value.
    ASSERT_EQ(Last().args.size(), 4u);
    EXPECT_EQ(std::get<JavaObject>(Last().args[0]), bridge.activity);
    EXPECT_EQ(std::get<std::string>(Last().args[1]), "analytics-key");
    EXPECT_EQ(std::get<int>(Last().args[2]), 10);
    EXPECT_EQ(log.Messages(LogType::Log),
              (std::vector<std::string>{"initSDK AndroidSDKClient", "after call initSDK AndroidSDKClient"}));
    // The listener is found by its Java interface name. The integer and the string arrive in that
    // order as paramInt and paramString.
    bridge.Callback("com.tallowmere.tallowgrove.RequestListener", "onFinish", {3, std::string("ok")});
    EXPECT_EQ(code, 3);
    EXPECT_EQ(text, "ok");
}

TEST_F(SDKBridgeTest, EveryOperationEndsInItsJavaCall) {
    auto sdk = SDKControl::Create();
    // argCount is the number of Java arguments, which can exceed what the C++ caller passes:
    // showBanner("menu", 1) gives two and sends four, startNotiSpecial gives seven and sends ten.
    struct Case {
        std::function<void()> call;
        std::string className, method;
        size_t argCount;
    };
    // The lambdas hold sdk by reference, so the table must not outlive it.
    const Case cases[] = {
        {[&] { sdk->initializeFirebaseTracking("1", "2", "3", "4", "5"); }, kFB, "initializeAppX", 6},
        {[&] { sdk->LogEventFirebase("a", "b"); }, kFB, "logEvent", 3},
        {[&] { sdk->logEventFb("n", "k", "v"); }, kFB, "logEvent", 4},
        {[&] { sdk->setUserProperty("k", "v"); }, kFB, "setUserProperty", 3},
        {[&] { sdk->showBanner("menu", 1); }, kAdCenter, "showBannerG", 4},
        {[&] { sdk->HideBanner(); }, kAdCenter, "hideBanner", 0},
        {[&] { sdk->changeBaner(2); }, kAdCenter, "changeBanner", 1},
        {[&] { sdk->shareGame("a", "b"); }, kAdCenter, "shareGame", 3},
        {[&] { sdk->addTestDevice("dev"); }, kAdCenter, "addTestDeviceFb", 1},
        {[&] { sdk->getMoreApp(); }, kAdCenter, "getMoreApp", 1},
        {[&] { sdk->startNotiSpecial(7, "t", "c", 255, 3600, "#fff", "#000"); }, kPush, "startSpecial", 10},
        {[&] { sdk->cancelAlarm(7); }, kPush, "cancelAlarm", 2},
        {[&] { sdk->CancelScheduledNotification(7); }, kPush, "CancelScheduledNotification", 2},
        {[&] { sdk->GetPackageName(); }, "android.app.Activity", "getPackageName", 0},
    };
    for (const auto& c : cases) {
        // Each row must add exactly one call to the list. A wrapper that called Java twice, or not
        // at all, would stop the test here with the row's method name in the message.
        size_t before = bridge.calls.size();
        c.call();
        ASSERT_EQ(bridge.calls.size(), before + 1) << c.method;
        EXPECT_EQ(Last().className, c.className) << c.method;
        EXPECT_EQ(Last().method, c.method);
        EXPECT_EQ(Last().args.size(), c.argCount) << c.method;
    }
    // The banner: placement first, then the activity, the position as int and the listener proxy.
    sdk->showBanner("menu", 1);
    EXPECT_EQ(std::get<std::string>(Last().args[0]), "menu");
    EXPECT_EQ(std::get<int>(Last().args[2]), 1);
    // The notification ends with the text "call back" and the main activity's class name.
    sdk->startNotiSpecial(7, "t", "c", 255, 3600, "#fff", "#000");
    EXPECT_EQ(std::get<std::string>(Last().args[8]), "call back");
    EXPECT_EQ(std::get<std::string>(Last().args[9]), "com.city.MainActivity");
    // The three operations below answer with false, an empty string or nothing, and must leave the
    // number of recorded calls unchanged.
    size_t before = bridge.calls.size();
    EXPECT_FALSE(sdk->isExitAdsLoad());
    EXPECT_EQ(sdk->getRatingDialog(), "");
    sdk->exitApp();
    EXPECT_EQ(bridge.calls.size(), before);
}

TEST_F(SDKBridgeTest, RatingOpensTheStorePageOfThePackageEscaped) {
    auto sdk = SDKControl::Create();
    // Results are stored by method name, so this is what the package query returns. The '&' and
    // '=' would split the store link's query if they went in unescaped: they become %26 and %3D,
    // while packagename keeps the raw text.
    bridge.results["getPackageName"] = std::string("com.city.game&x=1");
    sdk->RateGame();
    EXPECT_EQ(sdk->packagename, "com.city.game&x=1");
    ASSERT_FALSE(Application::openedURLs().empty());
    EXPECT_EQ(Application::openedURLs().back(), "market://details?id=com.city.game%26x%3D1");
}

TEST_F(SDKBridgeTest, BannerCallbacksAndEventsWithoutSubscribers) {
    auto sdk = SDKControl::Create();
    std::vector<std::string> seen;
    sdk->onError.Add(
        [&](const SDKControl&, const BannerGListenerEventArgs& e) { seen.push_back(e.paramString); });
    sdk->showBanner("menu", 0);
    // Nobody subscribed to the loaded event here, so it has to pass without effect. Only the error
    // that follows lands in the list.
    bridge.Callback("com.tallowmere.tallowgrove.BannerGListener", "onLoaded", {std::string("admob")});
    bridge.Callback("com.tallowmere.tallowgrove.BannerGListener", "onError", {std::string("no fill")});
    EXPECT_EQ(seen, (std::vector<std::string>{"no fill"}));
}

TEST_F(SDKBridgeTest, RewardedCloseAndErrorsAreTold) {
    auto rewarded = RewaredAdControl::Create();
    int closed = 0, errors = 0;
    rewarded->AdRewardedVideoClose.Add([&](const RewaredAdControl&, const AdListenerEventAgr&) { ++closed; });
    rewarded->AdRewardedVideoErrors.Add([&](const RewaredAdControl&, const AdListenerEventAgr& e) {
        ++errors;
        EXPECT_EQ(e.param, "shop");
        // An error carries only its placement, so the ad type stays empty.
        EXPECT_EQ(e.adsType, "");
    });
    rewarded->setRewardedVideoListener();
    EXPECT_EQ(Last().method, "setRewardAdsListener");
    rewarded->loadRewarded("shop");
    EXPECT_EQ(Last().method, "loadRewardVideo");
    rewarded->showRewarded("shop");
    EXPECT_EQ(Last().method, "showRewardVideo");
    const char* listener = "com.tallowmere.tallowgrove.RewardListener";
    // Both callbacks arrive as onError and the second string decides between them:
    // "onRewardedAdClosed" counts as a close and raises no error, while "timeout" raises only the
    // error event.
    bridge.Callback(listener, "onError", {std::string("shop"), std::string("onRewardedAdClosed")});
    bridge.Callback(listener, "onError", {std::string("shop"), std::string("timeout")});
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(errors, 1);
}

TEST_F(SDKBridgeTest, RegisteredInterstitialOutlivesItsMakerAndKeepsReceivingCallbacks) {
    // Declared outside the block because the handler writes to it by reference after the block has
    // ended.
    int dismissed = 0;
    {
        auto interstitial = InterstitialAdControl::Create();
        interstitial->AdDismissed.Add(
            [&](const InterstitialAdControl&, const AdListenerEventAgr&) { ++dismissed; });
        // Registering the listener is what keeps the object alive once the local pointer is gone.
        // Without that the dismissal below would find nobody.
        interstitial->setAdListener();
        interstitial->loadAds("splash");
        EXPECT_EQ(Last().method, "loadAds");
        interstitial->loadAndShowAds("splash");
        EXPECT_EQ(Last().method, "loadAndShow");
    }
    bridge.Callback("com.tallowmere.tallowgrove.AdsListener", "onDismissed", {std::string("splash")});
    EXPECT_EQ(dismissed, 1);
}

TEST_F(SDKBridgeTest, WithoutThePluginTheDummiesLogAndAnswerEmpty) {
    // Cleared before Create, so both wrappers are made with no bridge present. The recorder
    // staying empty shows that nothing went round the dummies.
    JavaBridge::SetCurrent(nullptr);
    auto sdk = SDKControl::Create();
    sdk->initSDK("key", 10);
    EXPECT_EQ(sdk->getMoreApp(), "");
    auto interstitial = InterstitialAdControl::Create();
    interstitial->setAdListener();
    EXPECT_TRUE(bridge.calls.empty());
    EXPECT_TRUE(log.Contains(LogType::Log, "Dummy initSDK"));
    EXPECT_TRUE(log.Contains(LogType::Log, "Dummy setAdListener"));
}

}  // namespace
