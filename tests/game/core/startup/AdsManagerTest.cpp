/*
 * Checks the comeback notification plan, the ads manager and the more-games parser by what they
 * return, log and send over a recorded platform bridge. The plan and parser tests call static
 * functions directly. The fixture tests make a manager with a fixed clock, step the runtime or
 * play listener callbacks into it, and then read the recorded calls. Those calls pile up through a
 * test, so a count expected late in a test is a running total. Part of the manager's state is
 * static and outlives the object that set it.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/math/Random.h"
#include "engine/ui/Text.h"
#include "game/core/startup/AdsManager.h"
#include "game/core/startup/ComebackNotifications.h"
#include "game/core/startup/ConstantSdk.h"
#include "tests/game/core/startup/StartupTest.h"

using namespace engine;
using namespace game;
using namespace std::chrono;

namespace startuptest {
namespace {

// The date is fixed, so a result depends on the time of day alone and not on when the tests run.
ComebackNotifications::LocalTime At(int hour, int minute, int second = 0) {
    return local_days{year(2024) / March / 14} + hours(hour) + minutes(minute) + seconds(second);
}

// Keeps the order of the plan, so comparing the ids checks their sequence as well as which ones
// are present.
std::vector<int> Ids(const std::vector<ComebackNotifications::Entry>& plan) {
    std::vector<int> ids;
    for (const auto& e : plan)
        ids.push_back(e.id);
    return ids;
}

TEST(ComebackNotificationsTest, WhichIdsAreDueByTheHourOfTheStart) {
    const std::vector<int> later = {3, 4, 5, 6, 7, 8};
    // Takes its list by value: the shared tail is appended to a copy, and `later` stays as it is
    // for the next case.
    auto with = [&](std::vector<int> first) {
        first.insert(first.end(), later.begin(), later.end());
        return first;
    };
    struct Case {
        int hour, minute;
        std::vector<int> ids;
    };
    // Each limit is tried a minute before and on the hour. At 8:59 ids 0 and 1 are still planned,
    // and at 9:00 id 2 takes their place. At 14:59 it is still there, and from 15:00 nothing is
    // planned but the common tail. The plan therefore has eight, seven or six entries.
    const Case cases[] = {
        {0, 0, with({0, 1})}, {7, 30, with({0, 1})}, {8, 59, with({0, 1})}, {9, 0, with({2})},
        {14, 59, with({2})},  {15, 0, later},        {23, 59, later},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ids(ComebackNotifications::Plan(At(c.hour, c.minute))), c.ids) << c.hour << ":" << c.minute;
}

TEST(ComebackNotificationsTest, SecondsCountFromNowWithSinglePrecisionDayOffsets) {
    // From 07:30: 12:04:48 today, 20:43:11.998 today, 12:04:47.996 tomorrow, 20:43:11.998 tomorrow; the
    // fraction of a second is dropped.
    const auto plan = ComebackNotifications::Plan(At(7, 30));
    // Stops the test here if the size is wrong, because the lines below index up to entry 7.
    ASSERT_EQ(plan.size(), 8u);
    // 12:04:48 less 07:30:00 is 4 h 34 min 48 s, which is 14400 + 2040 + 48 = 16488.
    EXPECT_EQ(plan[0].seconds, 16488);
    EXPECT_FALSE(plan[0].evening);
    EXPECT_EQ(plan[1].seconds, 47591);
    EXPECT_TRUE(plan[1].evening);
    // A full day after the first entry would be 16488 + 86400 = 102888. The single-precision
    // offset falls just short of that, and dropping the fraction takes off a whole second.
    EXPECT_EQ(plan[2].seconds, 102887);
    EXPECT_FALSE(plan[2].evening);
    EXPECT_EQ(plan[3].seconds, 133991);
    // 5.53f lies just above 5.53: 20:43:12.018 on the sixth day.
    EXPECT_EQ(plan[7].seconds, 133992 + 4 * 86400);
    // Id 2 is 20:00:00 exactly.
    EXPECT_EQ(ComebackNotifications::Plan(At(14, 59, 30))[0].seconds, 18030);
}

class AdsManagerTest : public StartupTest {
protected:
    // The texts and the clock are set after the component is added and before the first Step,
    // which is when the tests see the notifications go out. With one text in each list the wording
    // is fixed and can be compared. The game object owns the returned manager.
    AdsManager* MakeManager(const std::string& name = "ads") {
        auto* ads = Make(name)->AddComponent<AdsManager>();
        ads->_noti12h = {"noon"};
        ads->_noti20h = {"evening"};
        ads->localClock = [] { return At(7, 30); };
        return ads;
    }
    // Fills a static slot. The tests that expect notification or banner calls do this before they
    // make the manager.
    void WithFacade() { ConstantSdk::sdkControl() = SDKControl::Create(); }
    // Plays the plug-in's part and reports the rewarded video as ready. Use it after Init, which
    // is where the reward listener is registered.
    void Loaded() { bridge.Callback(kRewardListener, "onLoaded", {std::string("reward_ads")}); }
};

TEST_F(AdsManagerTest, NotificationsAreRescheduledAtStartOnPauseAndOnQuit) {
    WithFacade();
    MakeManager();
    Step();
    // Nine ids are cancelled although eight are planned. Id 2 is not due at 07:30, but a start at
    // another hour may have scheduled it, so the whole range 0 to 8 is cleared first.
    ASSERT_EQ(bridge.CallsOf("cancelAlarm").size(), 9u);
    for (int id = 0; id <= 8; ++id)
        EXPECT_EQ(std::get<int>(bridge.CallsOf("cancelAlarm")[static_cast<size_t>(id)].args[1]), id);
    // This is a copy, so the reference into it below stays valid while later calls are recorded.
    const auto scheduled = bridge.CallsOf("startSpecial");
    ASSERT_EQ(scheduled.size(), 8u);
    const auto& first = scheduled[0].args;
    EXPECT_EQ(scheduled[0].className, kPush);
    EXPECT_EQ(std::get<int>(first[1]), 0);
    EXPECT_EQ(std::get<std::string>(first[2]), "Comback my Keldor!");
    EXPECT_EQ(std::get<std::string>(first[3]), "noon");
    EXPECT_EQ(std::get<int>(first[4]), -1);
    EXPECT_EQ(std::get<int>(first[5]), 16488);
    EXPECT_EQ(std::get<std::string>(first[6]), "#000cff");
    EXPECT_EQ(std::get<std::string>(first[7]), "#000000");
    EXPECT_EQ(std::get<std::string>(scheduled[1].args[3]), "evening");

    // False means the game resumes, which schedules nothing. Going into pause and quitting each
    // run a full round, so the totals rise from 8 to 16 to 24.
    runtime.ApplicationPause(false);
    EXPECT_EQ(bridge.CallsOf("startSpecial").size(), 8u);
    runtime.ApplicationPause(true);
    EXPECT_EQ(bridge.CallsOf("startSpecial").size(), 16u);
    EXPECT_EQ(bridge.CallsOf("cancelAlarm").size(), 18u);
    runtime.ApplicationQuit();
    EXPECT_EQ(bridge.CallsOf("startSpecial").size(), 24u);
}

TEST_F(AdsManagerTest, OneInstanceAcrossSceneLoadsAndTheCopyClearsTheRewardedFlag) {
    WithFacade();
    AdsManager* first = MakeManager();
    Application::SetTargetFrameRate(30);
    // The flag is static, so it outlives the scene change. It is raised here so that the copy has
    // something to clear.
    AdsManager::_rewradIsReady() = true;
    Step();
    runtime.ReplaceActiveScene("Menu", 1);
    // Set back to 30 once the first manager has started, so the 50 expected below is not merely
    // left over from that start.
    Application::SetTargetFrameRate(30);
    // A Ref turns false once its object is destroyed, whereas a plain pointer would dangle and
    // could not be tested.
    const Ref<GameObject> copy = Make("ads copy");
    copy->AddComponent<AdsManager>();
    Step();
    EXPECT_FALSE(static_cast<bool>(copy));
    EXPECT_EQ(AdsManager::Instance(), first);
    EXPECT_EQ(Application::targetFrameRate(), 50);
    EXPECT_FALSE(AdsManager::_rewradIsReady());
    // Only the instance schedules notifications.
    EXPECT_EQ(bridge.CallsOf("startSpecial").size(), 8u);
}

// A start at 10:00 plans one notification more than a start at 16:00; the game's shared random numbers
// must come out the same after either, or a seeded run would play differently by the hour.
TEST_F(AdsManagerTest, TheHourOfTheStartLeavesTheSharedRandomNumbersAlone) {
    WithFacade();
    // Runs one whole start at the given hour and returns how many notifications it planned, with
    // the next four shared random numbers. Three texts in each list give the manager a real choice
    // of wording, which is where shared numbers could be used up.
    const auto startAt = [&](int hour) {
        // The same seed before each start makes the two number sequences comparable.
        Random::InitState(11);
        AdsManager* ads = MakeManager();
        ads->_noti12h = {"noon", "lunch", "midday"};
        ads->_noti20h = {"evening", "night", "dusk"};
        ads->localClock = [hour] { return At(hour, 0); };
        // The bridge still holds the calls of the earlier start, so only the difference belongs to
        // this one.
        const std::size_t before = bridge.CallsOf("startSpecial").size();
        Step();
        const std::size_t planned = bridge.CallsOf("startSpecial").size() - before;
        std::vector<float> next;
        for (int i = 0; i < 4; ++i)
            next.push_back(Random::value());
        // The manager has to be gone before the next start, or the next one would be taken for a
        // duplicate and plan nothing. The Step lets the destruction take effect.
        Object::Destroy(ads->gameObject());
        Step();
        return std::pair(planned, next);
    };
    const auto [morning, afterMorning] = startAt(10);
    const auto [afternoon, afterAfternoon] = startAt(16);
    // At 10:00 id 2 joins the six later ids, and at 16:00 those six are left alone. The unequal
    // counts show that the two starts really did different work.
    EXPECT_EQ(morning, 7u);
    EXPECT_EQ(afternoon, 6u);
    EXPECT_EQ(afterMorning, afterAfternoon);
}

TEST_F(AdsManagerTest, BeforeInitNoRewardedAndNoInterstitialToShow) {
    AdsManager* ads = MakeManager();
    bool rewarded = false;
    ads->ShowRewarded([&] { rewarded = true; });
    ads->LoadRewarded();
    ads->ShowAds(false);
    // No Step has run, so the log would hold nothing but what the three calls above sent.
    EXPECT_TRUE(bridge.calls.empty());
    EXPECT_TRUE(ads->_listMoregame.apps.empty());
    // Preloading makes the interstitial control itself.
    ads->LoadFullAds();
    ASSERT_EQ(bridge.CallsOf("loadAds").size(), 1u);
    EXPECT_EQ(std::get<std::string>(bridge.CallsOf("loadAds")[0].args[1]), "end_game");
}

TEST_F(AdsManagerTest, RewardedVideosAfterInit) {
    AdsManager* ads = MakeManager();
    ads->Init("");
    // The exact count also fixes the order: the listener is registered before the first load is
    // requested, so the answer to that load has somewhere to go.
    ASSERT_EQ(bridge.calls.size(), 2u);
    EXPECT_EQ(bridge.calls[0].method, "setRewardAdsListener");
    EXPECT_EQ(bridge.calls[1].method, "loadRewardVideo");
    EXPECT_EQ(std::get<std::string>(bridge.calls[1].args[1]), "reward_ads");
    EXPECT_TRUE(log.Contains(LogType::Log, "Load rewarded Ads"));
    // The manager's interstitial control is not the plug-in's listener.
    EXPECT_TRUE(bridge.CallsOf("setAdListener").empty());

    // One counter for each request shows which callback was paid.
    int dropped = 0, first = 0, second = 0;
    // Nothing is loaded yet, so this request turns into another load and its callback is not kept.
    // The counter stays 0 even after a later success.
    ads->ShowRewarded([&] { ++dropped; });
    EXPECT_EQ(bridge.CallsOf("loadRewardVideo").size(), 2u);
    EXPECT_TRUE(bridge.CallsOf("showRewardVideo").empty());

    Loaded();
    EXPECT_TRUE(log.Contains(LogType::Log, "Load Admob video completed"));
    EXPECT_TRUE(AdsManager::_rewradIsReady());
    // Showing does not lower the ready flag, so both requests reach the bridge. The second
    // callback replaces the first, and the single success pays only the second.
    ads->ShowRewarded([&] { ++first; });
    ads->ShowRewarded([&] { ++second; });
    EXPECT_EQ(bridge.CallsOf("showRewardVideo").size(), 2u);
    bridge.Callback(kRewardListener, "onSuccess", {std::string("reward_ads")});
    EXPECT_EQ((std::vector<int>{dropped, first, second}), (std::vector<int>{0, 0, 1}));

    // Closing the video arrives through onError too, but with this reason it starts the next load.
    // Any other reason, such as the one below, is logged without a new load, so the count stays at
    // 3.
    bridge.Callback(kRewardListener, "onError",
                    {std::string("reward_ads"), std::string("onRewardedAdClosed")});
    EXPECT_EQ(bridge.CallsOf("loadRewardVideo").size(), 3u);
    bridge.Callback(kRewardListener, "onError", {std::string("reward_ads"), std::string("no fill")});
    EXPECT_TRUE(log.Contains(LogType::Log, "Load Admob video error"));
    EXPECT_EQ(bridge.CallsOf("loadRewardVideo").size(), 3u);
}

TEST_F(AdsManagerTest, InterstitialWithTheLoadingOverlay) {
    AdsManager* ads = MakeManager();
    GameObject* overlay = Make("loading ads");
    overlay->SetActive(false);
    ads->_loadingAds = overlay;
    ads->_contentLoading = {"Wait", "Almost"};
    ads->_textContentLoading = Make("text")->AddComponent<Text>();
    ads->Init("");
    Step();

    // The overlay goes after half a second of real time, also while the game is paused.
    Time::SetTimeScale(0.0001f);
    ads->ShowAds(false);
    ASSERT_EQ(bridge.CallsOf("showAds").size(), 1u);
    EXPECT_EQ(std::get<std::string>(bridge.CallsOf("showAds")[0].args[1]), "end_game");
    EXPECT_TRUE(overlay->activeSelf());
    const std::string& text = ads->_textContentLoading->text();
    // The text is picked from the list, so either one is right.
    EXPECT_TRUE(text == "Wait" || text == "Almost") << text;
    // Four steps make 0.4 s, which is under the half second, and two more make 0.6 s. At this time
    // scale the scaled clock would hardly have moved.
    Step(0.1f, 4);
    EXPECT_TRUE(overlay->activeSelf());
    Step(0.1f, 2);
    EXPECT_FALSE(overlay->activeSelf());

    // True asks for the interstitial without the overlay. Offline the overlay stays off as well,
    // yet the request is still sent, which makes three in all.
    ads->ShowAds(true);
    EXPECT_FALSE(overlay->activeSelf());
    SetOnline(false);
    ads->ShowAds(false);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(bridge.CallsOf("showAds").size(), 3u);
}

TEST_F(AdsManagerTest, PreloadOnlyWhileNoInterstitialIsReady) {
    AdsManager* ads = MakeManager();
    GameObject* overlay = Make("loading ads");
    ads->_loadingAds = overlay;
    ads->Init("");
    // Init sends no interstitial load of its own, so the one counted here comes from this call.
    ads->LoadFullAds();
    EXPECT_EQ(bridge.CallsOf("loadAds").size(), 1u);
    ads->onAdLoaded();
    ads->LoadFullAds();
    EXPECT_EQ(bridge.CallsOf("loadAds").size(), 1u);
    // Dismissing does three things: it lowers the ready flag, hides the overlay, which has been on
    // since it was made, and requests the next interstitial.
    ads->onDismissed();
    EXPECT_FALSE(AdsManager::_fullAdsIsReady());
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(bridge.CallsOf("loadAds").size(), 2u);
    ads->onAdLoaded();
    // Turned on again so that the error has something to hide.
    overlay->SetActive(true);
    ads->onAdError();
    EXPECT_FALSE(AdsManager::_fullAdsIsReady());
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(AdsManagerTest, MoreGamesThatArriveBeforeTheManagerReachItWhenItIsMade) {
    // No manager exists yet, so the data has to be held until one is created.
    AdsManager::InitInstance(R"({"apps": [{"pkm": "com.city.game", "title": "7"}]})");
    AdsManager* ads = MakeManager();
    ASSERT_EQ(ads->_listMoregame.apps.size(), 1u);
    EXPECT_EQ(ads->_listMoregame.apps[0].title, "7");
    // Shows that the waiting data led to a full initialisation and not just to a copied list.
    EXPECT_TRUE(ads->rewardAds != nullptr);
    // A later hand-over goes to the instance at once.
    AdsManager::InitInstance(R"({"apps": []})");
    EXPECT_TRUE(ads->_listMoregame.apps.empty());
}

TEST_F(AdsManagerTest, BannerAndUpdateLinks) {
    WithFacade();
    AdsManager* ads = MakeManager();
    ads->ShowBanner();
    ASSERT_EQ(bridge.CallsOf("showBannerG").size(), 1u);
    EXPECT_EQ(std::get<std::string>(bridge.CallsOf("showBannerG")[0].args[0]), "run_app");
    EXPECT_EQ(std::get<int>(bridge.CallsOf("showBannerG")[0].args[2]), 1);
    ads->HideBanner();
    EXPECT_EQ(bridge.CallsOf("hideBanner").size(), 1u);

    ads->UpdateGame();
    // With an empty list there is no package to link to, so nothing is opened.
    EXPECT_TRUE(Application::openedURLs().empty());
    // The package name contains characters that mean something in a link. They must come out as
    // %26 and %3D, so that the whole text stays the value of id and adds no second parameter.
    ads->Init(R"({"apps": [{"pkm": "com.city.game&id=evil"}]})");
    ads->UpdateGame();
    ASSERT_EQ(Application::openedURLs().size(), 1u);
    EXPECT_EQ(Application::openedURLs()[0], "market://details?id=com.city.game%26id%3Devil");
}

TEST(MoregameDataTest, ReadsTheAppsAndRefusesWhatIsNotTheDocument) {
    LogCapture log;
    Debug::SetConsoleEnabled(false);
    // The number 6 is read as the text "6", absent fields stay empty, and the unknown field is
    // skipped without an error.
    const auto list = ListMoregame::FromJson(
        R"({"apps": [{"pkm": "com.city", "title": 6, "cover": "1", "icon": "http://x/i.png"},
                     {"pkm": "com.other", "des": "Fun", "extra": true}]})");
    ASSERT_EQ(list.apps.size(), 2u);
    EXPECT_EQ(list.apps[0].pkm, "com.city");
    EXPECT_EQ(list.apps[0].title, "6");
    EXPECT_EQ(list.apps[0].cover, "1");
    EXPECT_EQ(list.apps[0].icon, "http://x/i.png");
    EXPECT_EQ(list.apps[1].des, "Fun");
    EXPECT_EQ(list.apps[1].title, "");
    EXPECT_EQ(log.Count(LogType::Error), 0);

    // In turn: cut off, not JSON, an array at the top, apps that is not an array, and no apps at
    // all. Each gives an empty list and exactly one error.
    for (const char* bad : {"{\"apps\": [", "not json", "[1, 2]", "{\"apps\": 3}", "{}"}) {
        log.Clear();
        EXPECT_TRUE(ListMoregame::FromJson(bad).apps.empty()) << bad;
        EXPECT_EQ(log.Count(LogType::Error), 1) << bad;
    }
    // Entries keep their places: one that is not an object stays as an empty entry.
    log.Clear();
    // Positions matter because the icons look up their entry by index. Dropping the bad entry
    // would move "c" from 2 to 1.
    const auto holes = ListMoregame::FromJson(R"({"apps": [{"pkm": "a"}, 5, {"pkm": "c"}]})");
    ASSERT_EQ(holes.apps.size(), 3u);
    EXPECT_EQ(holes.apps[1].pkm, "");
    EXPECT_EQ(holes.apps[2].pkm, "c");
    EXPECT_TRUE(log.Contains(LogType::Error, "More-games entry 1 is not an object; it is left empty."));
    // No data at all (builds without the plug-in) is quietly empty.
    log.Clear();
    EXPECT_TRUE(ListMoregame::FromJson("").apps.empty());
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST(MoregameDataTest, WholeNumbers) {
    // Spaces around the number and one leading sign are accepted, but the whole text must be used
    // up, so "1.5" gives nothing instead of 1. A value beyond the range of int gives nothing too.
    // An empty result differs from a real 0.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"6", 6},
        {" 12 ", 12},
        {"+3", 3},
        {"-2", -2},
        {"0", 0},
        {"", std::nullopt},
        {"1.5", std::nullopt},
        {"v2", std::nullopt},
        {"+-1", std::nullopt},
        {"99999999999", std::nullopt},
        {"+", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ListMoregame::WholeNumber(text), expected) << text;
}

}  // namespace
}  // namespace startuptest
