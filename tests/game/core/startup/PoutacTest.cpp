/*
 * Checks the teaser, which shows one page at a time, moves on every seven seconds and leaves out
 * the pages already clicked. Its progress lives in PlayerPrefs, so a test plays several starts of
 * the game by making one teaser after another over the same stored values. Time is driven by steps
 * of a tenth of a second, and the visible page is read from the active flags of the page objects.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Transform.h"
#include "game/core/startup/Poutac.h"
#include "game/core/startup/poutacID.h"
#include "tests/game/core/startup/StartupTest.h"

using namespace engine;
using namespace game;

namespace startuptest {
namespace {

class PoutacTest : public StartupTest {
protected:
    PoutacTest() {
        for (int i = 0; i < 3; ++i) {
            pages.push_back(Make("page" + std::to_string(i)));
            pages.back()->SetActive(false);
        }
        gui = Make("gui2d");
        gui->SetActive(false);
    }

    // A teaser over the three pages, created as its scene would create it.
    Poutac* MakeTeaser(bool tizen = false) {
        GameObject* object = Make("teaser");
        // Created inactive so that the pages and ids are in place when it wakes. Activating it
        // counts as one start of the game.
        object->SetActive(false);
        auto* teaser = object->AddComponent<Poutac>();
        for (GameObject* page : pages)
            teaser->poutac.emplace_back(page);
        // Runs parallel to the pages: the id at index i is the one opened by a click on page i.
        teaser->ID_hry = {"com.a", "com.b", "com.c"};
        teaser->GUI2D = gui;
        teaser->tizen = tizen;
        object->SetActive(true);
        return teaser;
    }

    // The page shown now (-1 for none); fails when more than one is.
    int Shown() const {
        int shown = -1;
        for (size_t i = 0; i < pages.size(); ++i) {
            if (pages[i]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "two pages at once";
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }

    // The pages shown at the given times, stepping a tenth of a second.
    std::vector<int> ShownAt(const std::vector<float>& times) {
        std::vector<int> seen;
        // Times must be in ascending order, because the clock only moves forward.
        for (float t : times) {
            // The small tolerance absorbs rounding in the summed time. Without it a clock reading
            // a hair under 1.0 would take one step too many.
            while (Time::time() < t - 0.001f)
                Step(0.1f);
            seen.push_back(Shown());
        }
        return seen;
    }

    std::vector<GameObject*> pages;
    GameObject* gui = nullptr;
};

TEST_F(PoutacTest, FirstRunShowsEveryPageInTurnEverySevenSeconds) {
    MakeTeaser();
    EXPECT_TRUE(gui->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("Update"), 1);
    // No page is up at 0.1 s, and page 0 is there by 1 s. The later samples lie seven seconds
    // apart, and after page 2 the turn goes back to page 0.
    EXPECT_EQ(ShownAt({0.1f, 1.0f, 8.0f, 15.0f, 22.0f}), (std::vector<int>{-1, 0, 1, 2, 0}));
    EXPECT_EQ(PlayerPrefs::GetInt("poutac"), 1);
}

TEST_F(PoutacTest, AClickedPageNeverShowsAgainAndAllClickedTurnsTheTeaserOff) {
    Poutac* teaser = MakeTeaser();
    const Ref<GameObject> object = teaser->gameObject();
    ASSERT_EQ(ShownAt({8.0f}), (std::vector<int>{1}));
    teaser->Odkliknuto();
    EXPECT_EQ(Application::openedURLs().back(), "market://details?id=com.b");
    // The click is stored under the page's index, which is how later starts know to skip it.
    EXPECT_EQ(PlayerPrefs::GetInt("vypnout1"), 1);
    ShownAt({9.5f});
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FALSE(gui->activeSelf());

    // The next start goes on from the stored page and skips page 1.
    pages[1]->SetActive(false);
    MakeTeaser();
    // Thirty samples a second apart cover more than four turns of seven seconds, enough for page 1
    // to have come up if it were not skipped.
    std::vector<float> times;
    for (float t = 10.0f; t < 40.0f; t += 1.0f)
        times.push_back(t);
    for (int page : ShownAt(times))
        EXPECT_NE(page, 1);

    // Together with the stored click on page 1 this marks all three pages, so the next teaser
    // turns itself and the GUI off as soon as it is activated.
    PlayerPrefs::SetInt("vypnout0", 1);
    PlayerPrefs::SetInt("vypnout2", 1);
    log.Clear();
    Poutac* last = MakeTeaser();
    EXPECT_FALSE(last->gameObject()->activeSelf());
    EXPECT_FALSE(gui->activeSelf());
    EXPECT_TRUE(log.Contains(LogType::Log, "vypnuto"));
}

TEST_F(PoutacTest, AStoredIndexAtOrBeyondThePageCountStartsAgainAtTheFirstPage) {
    // The largest int included: the next index is counted without overflowing.
    for (int stored : {2, 3, 7, -4, std::numeric_limits<int>::max()}) {
        // Marks the first run as done, so that the stored index is used. With three pages, 2 is
        // the last valid index and its successor 3 wraps to 0. Larger and negative values end at 0
        // as well.
        PlayerPrefs::SetInt("Update", 1);
        PlayerPrefs::SetInt("poutac", 1);
        PlayerPrefs::SetInt("index", stored);
        PlayerPrefs::SetInt("indexNahoda", stored);
        Poutac* teaser = MakeTeaser();
        EXPECT_EQ(teaser->Index, 0) << stored;
        Step(0.1f, 3);
        EXPECT_EQ(Shown(), 0) << stored;
        Object::DestroyImmediate(teaser->gameObject());
        pages[0]->SetActive(false);
    }
}

TEST_F(PoutacTest, TheStartCounterCyclesAfterTheFirstRun) {
    std::vector<int> counters;
    for (int run = 0; run < 5; ++run) {
        Poutac* teaser = MakeTeaser();
        counters.push_back(teaser->Index2);
        // Lets 1.1 s pass so that the start gets as far as its first page before the teaser is
        // removed.
        Step(0.1f, 11);
        Object::DestroyImmediate(teaser->gameObject());
    }
    EXPECT_EQ(counters, (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(PoutacTest, TheSecondStoreOpensItsProductPage) {
    Poutac* teaser = MakeTeaser(true);
    Step(0.1f, 3);
    teaser->Odkliknuto();
    EXPECT_EQ(Application::openedURLs().back(), "tizenstore://ProductDetail/com.a");
}

TEST_F(PoutacTest, CollectedPagesAndALayoutWithoutPagesEnds) {
    GameObject* root = Make("auto teaser");
    root->SetActive(false);
    for (const char* name : {"Background", "Promo", "X", "Image", "Next"})
        Make(name, root);
    // Only this child carries an id. Five children give two slots, this one and "X" after it, and
    // the second has an empty id.
    root->transform()->GetChild(1)->gameObject()->AddComponent<poutacID>()->ID_hry = "com.promo";
    auto* teaser = root->AddComponent<Poutac>();
    teaser->automatika = true;
    root->SetActive(true);
    ASSERT_EQ(teaser->PocetPoutacu, 2);
    EXPECT_EQ(teaser->ID_hry, (std::vector<std::string>{"com.promo", ""}));
    // The slot after the promo page is the close control: the teaser moves on to the promo page.
    teaser->NextReklama();
    EXPECT_EQ(teaser->Index, 0);
    EXPECT_TRUE(root->transform()->GetChild(1)->gameObject()->activeSelf());

    GameObject* empty = Make("empty teaser");
    empty->SetActive(false);
    for (const char* name : {"Background", "X", "Next", "Image", "A", "B"})
        Make(name, empty);
    auto* none = empty->AddComponent<Poutac>();
    none->automatika = true;
    empty->SetActive(true);
    // Six children give three slots, but none of them holds a page. Both calls have to return
    // instead of searching on for one.
    none->NextReklama();
    none->ShowAd();
    EXPECT_EQ(none->PocetPoutacu, 3);
}

}  // namespace
}  // namespace startuptest
