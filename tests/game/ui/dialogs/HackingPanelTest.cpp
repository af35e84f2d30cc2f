/*
 * Plays the hacking minigame against a panel wired by hand from bare game objects, and checks the
 * dialog that offers the reward afterwards. Start begins a game whose outcome is appended to a
 * list, clicks invoke the buttons' events directly, and Step advances the frames on which the
 * countdown, the flash and the blinking depend. A game must report its end once, so the tests
 * check how many outcomes have arrived as well as which. The last test builds its own result
 * dialog and leaves the fixture's panel alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/dialogs/HackingPanel.h"
#include "game/ui/dialogs/HackingResultPanel.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using game::HackingItemControl;
using Result = game::HackingPanel::Result;

namespace uitest {

// The hacking panel with its sequence row (and its background), options grid, countdown texts, progress
// bar, two blink indicators and cancel button; ten symbol pictures; an item template made as the
// editor makes it (a control whose button holds the picture and a background).
class HackingPanelTest : public coretest::GameTest {
protected:
    HackingPanelTest() {
        // A fixed seed repeats the same deals on each run. Without it, two of three games could by
        // chance be dealt alike and fail the test that wants three different arrangements.
        Random::InitState(7);
        GameObject* item = Make("Item");
        item->AddComponent<HackingItemControl>();
        GameObject* button = Make("Button", item);
        button->AddComponent<Button>();
        Make("Image", button)->AddComponent<Image>();
        Make("BG", button)->AddComponent<Image>();

        GameObject* panelObject = Make("HackingPanel");
        panel = panelObject->AddComponent<game::HackingPanel>();
        panel->itemPrefab = item;
        panel->sequenceList = Make("Sequence", panelObject)->transform();
        background = Make("BG", panel->sequenceList->gameObject())->AddComponent<Image>();
        // A plain blue gives the row a known colour of its own, so a test can tell that a flash
        // ends by putting back the colour the row had before.
        background->SetColor(Color(0, 0, 1));
        panel->optionsList = Make("Options", panelObject)->transform();
        panel->countdown = Make("Countdown", panelObject)->transform();
        minutes = Make("TextMinutes", panel->countdown->gameObject())->AddComponent<Text>();
        seconds = Make("TextSeconds", panel->countdown->gameObject())->AddComponent<Text>();
        hundredths = Make("TextMiliseconds", panel->countdown->gameObject())->AddComponent<Text>();
        bar = Make("Progress", panelObject)->AddComponent<Image>();
        // The full length is 200, so the expected width is easy to work out: with 14 of 20 seconds
        // left it is 200 * 14 / 20 = 140.
        bar->rectTransform()->SetSizeDelta(Vector2(200, 20));
        panel->progressIndicator = bar;
        for (int i = 0; i < 2; ++i)
            panel->blinkIndicators.emplace_back(Make("Blink", panelObject)->AddComponent<Image>());
        cancel = Make("Cancel", panelObject)->AddComponent<Button>();
        panel->buttonCancel = cancel;
        // Eight distinct options are dealt from these ten, so two pictures stay out of each game.
        // Fewer than eight could not fill the options without a repeat.
        for (int i = 0; i < 10; ++i)
            panel->images.push_back(std::make_shared<Sprite>());
    }

    // Outcomes are appended rather than overwritten, so a second report of the same game shows up
    // as an extra entry. The penalty is the number of seconds a wrong click takes off the time
    // left.
    void Start(float time, float penalty = 1.0f) {
        panel->StartGame(time, penalty, [this](Result r) { results.push_back(r); });
    }
    // The option showing the picture of the sequence control at that position.
    HackingItemControl* OptionFor(int sequenceIndex) const {
        // Matching by picture is unambiguous because a deal holds no duplicates. Call this before
        // the symbol is matched: a matched symbol has a null picture, no dealt option fits it, and
        // the null returned here must not be passed to Click.
        Sprite* wanted = panel->Sequence()[sequenceIndex]->Sprite();
        for (const auto& option : panel->Options())
            if (option->Sprite() == wanted)
                return option.get();
        return nullptr;
    }
    void Click(HackingItemControl* option) { option->GetButton()->onClick.Invoke(); }
    bool Blinking() const { return panel->blinkIndicators[0]->gameObject()->activeSelf(); }

    game::HackingPanel* panel;
    Image* background;
    Text *minutes, *seconds, *hundredths;
    Image* bar;
    Button* cancel;
    std::vector<Result> results;
};

TEST_F(HackingPanelTest, DealsEightDistinctOptionsAndFiveOfThemInTheSequence) {
    std::set<std::vector<Sprite*>> arrangements;
    // Three games on the same panel also show that a new deal replaces the old one: the counts
    // stay at 5 and 8 instead of growing to 10 and 16.
    for (int game = 0; game < 3; ++game) {
        Start(20);
        ASSERT_EQ(panel->Sequence().size(), 5u);
        ASSERT_EQ(panel->Options().size(), 8u);
        // The sets drop repeats, so a size of 8 or 5 proves the pictures distinct. The vector
        // keeps the order, which is what must differ from game to game.
        std::set<Sprite*> optionPictures, sequencePictures;
        std::vector<Sprite*> arrangement;
        for (const auto& option : panel->Options()) {
            ASSERT_NE(option->Sprite(), nullptr);
            optionPictures.insert(option->Sprite());
            arrangement.push_back(option->Sprite());
        }
        for (const auto& symbol : panel->Sequence()) {
            sequencePictures.insert(symbol->Sprite());
            EXPECT_EQ(optionPictures.count(symbol->Sprite()), 1u);
            EXPECT_FALSE(symbol->GetButton()->enabled());  // read-only
            arrangement.push_back(symbol->Sprite());
        }
        EXPECT_EQ(optionPictures.size(), 8u);
        EXPECT_EQ(sequencePictures.size(), 5u);
        arrangements.insert(arrangement);
    }
    EXPECT_EQ(arrangements.size(), 3u);
    EXPECT_EQ(panel->Options()[0]->transform()->parent(), panel->optionsList.get());
    EXPECT_EQ(panel->Sequence()[0]->transform()->parent(), panel->sequenceList.get());
}

TEST_F(HackingPanelTest, MatchingTheSequenceInOrderWinsOnce) {
    Start(20);
    for (int i = 0; i < 5; ++i) {
        // Checked before each of the five clicks, so the success can come from the last one alone.
        EXPECT_TRUE(results.empty());
        Click(OptionFor(i));
        EXPECT_EQ(panel->Sequence()[i]->Sprite(), nullptr);  // the matched symbol disappears
        EXPECT_FALSE(panel->Sequence()[i]->Sprite() != nullptr);
    }
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], Result::Success);
    EXPECT_FALSE(panel->IsRunning());
    // The 30 seconds exceed the limit of 20, so a countdown still running would add a failure. The
    // late option click and the cancel must add nothing either.
    Click(panel->Options()[0].get());
    cancel->onClick.Invoke();
    Step(1.0f, 30);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(HackingPanelTest, WrongClickCostsThePenaltyAndFlashesTheSequence) {
    Start(20, 1.5f);
    // This symbol belongs to the sequence but is not the one awaited first, so the click counts as
    // wrong: the order matters, not just membership.
    HackingItemControl* second = OptionFor(1);
    Click(second);
    // 20 - 1.5 = 18.5, taken off at the click itself with no frame in between.
    EXPECT_FLOAT_EQ(panel->TimeLimit(), 18.5f);
    EXPECT_EQ(background->color(), panel->colorCritical);
    EXPECT_NE(panel->Sequence()[1]->Sprite(), nullptr);
    // The flash is bracketed rather than timed exactly: still on after 0.1 s, gone by 0.3 s.
    Step(0.1f);
    EXPECT_EQ(background->color(), panel->colorCritical);
    Step(0.1f, 2);
    EXPECT_EQ(background->color(), Color(0, 0, 1));
    EXPECT_TRUE(results.empty());
}

TEST_F(HackingPanelTest, WrongClickAtTheEndFailsOnTheNextFrame) {
    Start(0.6f, 1.0f);
    // This leaves 0.5 s, less than the penalty of 1 s, so the wrong click uses up the time. The
    // click itself reports nothing; the next frame finds the time gone and ends the game.
    Step(0.1f);
    Click(OptionFor(1));
    EXPECT_TRUE(results.empty());
    Step(0.01f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], Result::Fail);
    EXPECT_EQ(background->color(), Color(0, 0, 1));  // the flash is stopped at the end
}

TEST_F(HackingPanelTest, CountdownTexts) {
    struct Case {
        float start;
        const char *m, *s, *h;
    };
    // Each start has 0.1 s taken off by one frame: 12.44 becomes 12.34, shown as 00, 12, 34, and
    // 75.6 becomes 75.5, which is one minute, 15 seconds and 50 hundredths. The second game starts
    // while the first is still running and replaces it.
    for (const Case& c : {Case{12.44f, "00", "12", "34"}, Case{75.6f, "01", "15", "50"}}) {
        Start(c.start);
        Step(0.1f);
        EXPECT_EQ(minutes->text(), c.m);
        EXPECT_EQ(seconds->text(), c.s);
        EXPECT_EQ(hundredths->text(), c.h);
    }
}

TEST_F(HackingPanelTest, BarShrinksAndChangesColourAndTheLastThirdBlinks) {
    Start(20);
    // Twelve half seconds use 6 of the 20, which leaves 0.7 of the bar.
    Step(0.5f, 12);  // 14 s left
    EXPECT_EQ(bar->color(), panel->colorNormal);
    EXPECT_NEAR(bar->rectTransform()->rect().width, 140.0f, 0.01f);
    EXPECT_FALSE(Blinking());
    Step(0.5f, 8);  // 10 s
    EXPECT_EQ(bar->color(), panel->colorWarning);
    EXPECT_FALSE(Blinking());
    Step(0.5f, 8);  // 6 s
    EXPECT_EQ(bar->color(), panel->colorCritical);
    EXPECT_EQ(panel->blinkIndicators[0]->color(), panel->colorCritical);
    // Eight samples a quarter of a second apart cover 2 s, from 6 s left down to 4. The set
    // reaches two entries only if the indicator was seen both shown and hidden.
    std::set<bool> seen;
    for (int i = 0; i < 8; ++i) {
        Step(0.25f);
        seen.insert(Blinking());
    }
    EXPECT_EQ(seen.size(), 2u);
    // Ten more seconds run well past the 4 left, and the failure must still be reported once.
    Step(0.5f, 20);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], Result::Fail);

    // A new game hides the indicators and starts at full length in the normal colour.
    Start(20);
    EXPECT_FALSE(Blinking());
    EXPECT_EQ(bar->color(), panel->colorNormal);
}

TEST_F(HackingPanelTest, CancelReportsOnceAndStopsTheCountdown) {
    Time::SetTimeScale(0.0001f);  // the world is paused; the game runs on real time
    Start(20);
    Step(0.5f, 2);
    EXPECT_NEAR(panel->TimeLimit(), 19.0f, 0.01f);
    cancel->onClick.Invoke();
    cancel->onClick.Invoke();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], Result::Cancel);
    // A cancelled game keeps the time it had, so the value must stay exactly equal over two more
    // seconds.
    const float left = panel->TimeLimit();
    Step(0.5f, 4);
    EXPECT_EQ(panel->TimeLimit(), left);
    // The scale is static state, so it is put back for whatever runs next.
    Time::SetTimeScale(1.0f);
}

TEST_F(HackingPanelTest, ShowingOrHidingThePanelStopsTheGameSilently) {
    Start(20);
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
    EXPECT_FALSE(panel->IsRunning());
    // 25 s would have exhausted the 20 s game, so the empty list shows that it was dropped without
    // an outcome.
    Step(1.0f, 25);
    EXPECT_TRUE(results.empty());
}

TEST_F(HackingPanelTest, ResultDialogShowsTheRewardAndTheAdOffer) {
    GameObject* dialog = Make("HackingResult");
    // The fields are assigned before construction ends because the dialog uses them while starting
    // up: the text about missing ads is already hidden afterwards, although Show has not been
    // called.
    runtime.BeginConstruction();
    auto* result = dialog->AddComponent<game::HackingResultPanel>();
    result->buttonClose = Make("Close", dialog)->AddComponent<Button>();
    result->buttonWatchAd = Make("WatchAd", dialog)->AddComponent<Button>();
    result->textReward = Make("Reward", dialog)->AddComponent<Text>();
    result->textAdsUnavailable = Make("NoAds", dialog)->AddComponent<Text>();
    runtime.EndConstruction();
    EXPECT_FALSE(result->textAdsUnavailable->gameObject()->activeSelf());

    std::vector<game::HackingResultPanel::Result> choices;
    // The second argument tells whether an ad can be offered. False swaps the button for the text,
    // and the next showing, with true, must swap them back.
    result->Show(1500, false, [&](game::HackingResultPanel::Result r) { choices.push_back(r); });
    EXPECT_EQ(result->textReward->text(), "$1500");
    EXPECT_FALSE(result->buttonWatchAd->gameObject()->activeSelf());
    EXPECT_TRUE(result->textAdsUnavailable->gameObject()->activeSelf());
    result->Show(1500, true, [&](game::HackingResultPanel::Result r) { choices.push_back(r); });
    EXPECT_TRUE(result->buttonWatchAd->gameObject()->activeSelf());
    EXPECT_FALSE(result->textAdsUnavailable->gameObject()->activeSelf());
    // Both clicks follow a single showing and both are reported, in click order. Unlike the
    // hacking panel, this dialog does not stop after its first answer.
    result->buttonWatchAd->onClick.Invoke();
    result->buttonClose->onClick.Invoke();
    EXPECT_EQ(choices, (std::vector{game::HackingResultPanel::Result::WatchAd,
                                    game::HackingResultPanel::Result::Close}));
}

}  // namespace uitest
