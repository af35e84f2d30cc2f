// The quest dialogs: the offer dialog's rows, selection, accept, abandon and confirmation; the
// notification dialog's pages and typing on unscaled time.
#include <gtest/gtest.h>

#include "game/core/localization/LocalizationManager.h"
#include "tests/game/gameplay/QuestScene.h"

using namespace engine;
using game::PanelType;
using game::Quest;
using game::QuestItemControl;
using game::QuestNotificationPanel;
using game::QuestProvider;

namespace uitest {

// Drives the offer dialog through a quest giver, as a player would: Interact opens it, clicks on
// rows and buttons act on it, and the quest manager is asked for the outcome.
class QuestOfferDialogTest : public questtest::QuestScene {
protected:
    // Quests q1..qN with a plain objective each and one giver of their type.
    QuestProvider* SetUpQuests(int count, int offers = 3) {
        std::vector<game::QuestSettingsItem> rows;
        for (int i = 1; i <= count; ++i) {
            const std::string id = "q" + std::to_string(i);
            auto row = Row(id);
            // Names take the odd ids: q1 gets 7001 and q2 gets 7003. The even id after a name
            // belongs to the description, so q1 is described by 7002.
            row.NameID = 7000 + 2 * i - 1;
            rows.push_back(row);
            AddObjective(AddQuest(id), id + " objective");
        }
        SetRows(rows);
        // With fewer offers than quests some of them stay out of the dialog, which is how a test
        // gets a quest that this giver does not offer.
        QuestProvider* giver = AddProvider("Giver", game::QuestType::Unrepeatable, offers);
        // Build comes last, once the rows, the quests with their objectives and the giver are in
        // place.
        Build();
        return giver;
    }
    // Items may hold null or hidden rows, so indices in the tests count the visible rows alone.
    // The list is a snapshot: fetch it again after an action that may change the rows.
    std::vector<QuestItemControl*> ShownRows() const {
        std::vector<QuestItemControl*> rows;
        for (const auto& row : offer->Items())
            if (row && row->gameObject()->activeSelf())
                rows.push_back(row.get());
        return rows;
    }
    bool Green(QuestItemControl* row) const { return row->Image()->color() == QuestItemControl::MarkColor; }
    bool AcceptShown() const { return offer->buttonAccept->gameObject()->activeSelf(); }
    bool AbandonShown() const { return offer->buttonAbandon->gameObject()->activeSelf(); }
    // Numbers start at 1 like the quest ids, while rows are indexed from 0: row 2 shows Q(3).
    Quest* Q(int i) { return manager->GetQuest("q" + std::to_string(i)); }
};

TEST_F(QuestOfferDialogTest, RowsFollowTheOfferAndTheFirstIsPreselected) {
    QuestProvider* giver = SetUpQuests(3);
    giver->Interact();
    ASSERT_EQ(ShownRows().size(), 3u) << "rows are made for a larger offer";
    EXPECT_EQ(ShownRows()[1]->Text(), game::LocalizationManager::Instance().GetText(7003));
    EXPECT_EQ(offer->SelectedQuest(), Q(1));
    EXPECT_EQ(offer->textDescription->text(), game::LocalizationManager::Instance().GetText(7002));
    EXPECT_TRUE(AcceptShown());
    EXPECT_FALSE(AbandonShown());

    // Accepting with no running quest closes the dialog and starts the quest.
    Click(offer->buttonAccept.get());
    // The open dialog pauses the game, so an unpaused game is the sign that it has closed.
    EXPECT_FALSE(Paused());
    EXPECT_EQ(manager->CurrentQuest(), Q(1));

    // Reopened, the running quest's row is selected, green and offers abandon.
    giver->Interact();
    EXPECT_TRUE(Green(ShownRows()[0]));
    EXPECT_FALSE(Green(ShownRows()[1]));
    EXPECT_TRUE(AbandonShown());
    EXPECT_FALSE(AcceptShown());

    // Abandon keeps the dialog open; accepting another quest then needs no confirmation.
    Click(offer->buttonAbandon.get());
    EXPECT_TRUE(Shown(PanelType::QuestOffer));
    EXPECT_EQ(manager->CurrentQuest(), nullptr);
    EXPECT_FALSE(Green(ShownRows()[0]));
    Click(ShownRows()[2]->Button());
    Click(offer->buttonAccept.get());
    // Abandoning left no current quest, so there is nothing to lose and nothing to confirm.
    EXPECT_FALSE(confirm->gameObject()->activeSelf());
    EXPECT_EQ(manager->CurrentQuest(), Q(3));
}

TEST_F(QuestOfferDialogTest, AcceptingAnotherQuestWhileOneRunsAsksFirst) {
    QuestProvider* giver = SetUpQuests(2);
    giver->Interact();
    Click(offer->buttonAccept.get());
    giver->Interact();
    Click(ShownRows()[1]->Button());
    ASSERT_TRUE(AcceptShown());

    Click(offer->buttonAccept.get());
    ASSERT_TRUE(confirm->gameObject()->activeSelf());
    // 7001 is the name of q1, the running quest that would be given up, not of the one being
    // accepted.
    const std::string name = game::LocalizationManager::Instance().GetText(7001);
    EXPECT_NE(confirm->textDescription->text().find(name), std::string::npos)
        << confirm->textDescription->text();
    // Declining closes the confirmation alone: the offer stays open beneath it and q1 keeps
    // running.
    Click(confirm->buttonClose.get());
    EXPECT_FALSE(confirm->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(PanelType::QuestOffer));
    EXPECT_EQ(manager->CurrentQuest(), Q(1));

    // Each showing hooks one listener per button: yes runs once.
    Click(offer->buttonAccept.get());
    // The confirmation is now showing for the second time. A listener left over from the first
    // showing would make the count 2 and run the acceptance twice.
    EXPECT_EQ(confirm->buttonAccept->onClick.listenerCount(), 1u);
    Click(confirm->buttonAccept.get());
    EXPECT_FALSE(confirm->gameObject()->activeSelf());
    EXPECT_FALSE(Paused());
    EXPECT_EQ(manager->CurrentQuest(), Q(2));
    // Replacing a quest must also switch off its objective, or q1 would go on being played beside
    // q2.
    EXPECT_EQ(Q(1)->CurrentObjective()->CurrentState(), game::GameplayObjective::State::Inactive);
}

TEST_F(QuestOfferDialogTest, AnEmptyOfferSelectsNothingAndAcceptDoesNothing) {
    // Zero quests still leave a giver in the scene, so the dialog opens with an empty list.
    QuestProvider* giver = SetUpQuests(0);
    giver->Interact();
    EXPECT_TRUE(Shown(PanelType::QuestOffer));
    EXPECT_TRUE(ShownRows().empty());
    EXPECT_EQ(offer->SelectedQuest(), nullptr);
    EXPECT_FALSE(AcceptShown());
    // The click is tried although the button is hidden: with a null selection it must neither
    // close the dialog nor log an error.
    Click(offer->buttonAccept.get());
    EXPECT_TRUE(Shown(PanelType::QuestOffer));
    EXPECT_TRUE(Errors().empty());
    Click(offer->buttonClose.get());
    EXPECT_FALSE(Paused());
}

TEST_F(QuestOfferDialogTest, ARunningQuestThisGiverDoesNotOfferIsNotGivenUpForNothing) {
    // With one offer out of three quests the giver shows a single row, and q3 is not in it.
    QuestProvider* giver = SetUpQuests(3, 1);
    giver->Interact();
    Click(offer->buttonAccept.get());
    manager->AbandonCurrentQuest();
    manager->StartQuest("q3");  // running, but not in this giver's offer
    giver->Interact();
    // The first row is not preselected here as it is when no quest runs. If it were, a single
    // click on accept would put the running quest at stake without the player having picked
    // anything.
    EXPECT_EQ(offer->SelectedQuest(), nullptr);
    EXPECT_FALSE(AcceptShown());
    Click(offer->buttonAccept.get());
    EXPECT_FALSE(confirm->gameObject()->activeSelf());
    EXPECT_EQ(manager->CurrentQuest(), Q(3));
    // The objective is checked too, since the quest could remain current while its objective had
    // been switched off.
    EXPECT_EQ(Q(3)->CurrentObjective()->CurrentState(), game::GameplayObjective::State::Active);

    // Picking the row asks before replacing the running quest.
    Click(ShownRows()[0]->Button());
    Click(offer->buttonAccept.get());
    EXPECT_TRUE(confirm->gameObject()->activeSelf());
}

class QuestNotificationTest : public questtest::QuestScene {
protected:
    // The notification needs no quests, so the rows are empty. Pausing with the dialog both shows
    // it and slows game time, the condition under which the typing has to keep going.
    QuestNotificationTest() {
        SetRows({});
        Build();
        pauser->PauseWithDialog(PanelType::QuestNotification);
    }
    void Show(const std::string& content) {
        notification->SetText("Header", content, [this] { ++closes; });
    }
    // Counts the close callbacks, so that a second one for the same showing is noticed.
    int closes = 0;
};

TEST_F(QuestNotificationTest, PagesSplitAtLineBreaksAndBackslashN) {
    struct Case {
        const char* content;
        std::vector<std::string> pages;
    };
    // In these literals \n is a real line break and \\n is the two characters backslash and n, and
    // both split. Empty pieces are dropped: the third case splits into Hello, nothing, World,
    // nothing and gives two pages. Empty content therefore gives no page at all.
    const Case cases[] = {
        {"Hello\nWorld", {"Hello", "World"}},
        {"Hello\\nWorld", {"Hello", "World"}},
        {"Hello\\n\\nWorld\n", {"Hello", "World"}},
        {"\\nOne page", {"One page"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuestNotificationPanel::SplitPages(c.content), c.pages) << c.content;
}

TEST_F(QuestNotificationTest, TypesOnRealTimeWhileTheGameIsPausedAndContinueSteps) {
    const std::string page(40, 'x');
    Show(page + "\\nSecond");
    EXPECT_EQ(notification->textHeader->text(), "Header");
    EXPECT_TRUE(notification->IsTyping());
    // 20 characters a second: about two seconds of real time at the pause time scale (each wait also
    // lasts until the frame that ends it).
    Step(0.02f, 90);
    // 90 frames of 0.02 s are 1.8 s, short of the 2 s that 40 characters need at the least.
    EXPECT_TRUE(notification->IsTyping());
    EXPECT_LT(notification->Content().size(), page.size());
    // A wait of 0.05 s ends on the third frame, at 0.06 s, so 40 characters take about 2.4 s. The
    // total is now 2.6 s, which leaves a little room.
    Step(0.02f, 40);
    EXPECT_FALSE(notification->IsTyping());
    EXPECT_EQ(notification->Content(), page);

    // What the button does depends on the state: on a finished page it starts the next, during
    // typing it completes the page, and on the finished last page it closes.
    Click(notification->buttonContinue.get());
    EXPECT_TRUE(notification->IsTyping());
    Click(notification->buttonContinue.get());
    EXPECT_FALSE(notification->IsTyping()) << "the page is completed at once";
    EXPECT_EQ(notification->Content(), "Second");
    EXPECT_EQ(closes, 0);
    Click(notification->buttonContinue.get());
    EXPECT_EQ(closes, 1) << "after the last page";
    Click(notification->buttonExit.get());
    EXPECT_EQ(closes, 1) << "one close per showing";
}

TEST_F(QuestNotificationTest, ExitShowsTheWholePageAndCloses) {
    Show("A long first page\nsecond");
    // Three frames are 0.06 s, so the page has barely begun when the exit is clicked. The exit
    // completes the current page and skips the second.
    Step(0.02f, 3);
    Click(notification->buttonExit.get());
    EXPECT_FALSE(notification->IsTyping());
    EXPECT_EQ(notification->Content(), "A long first page");
    EXPECT_EQ(closes, 1);
}

}  // namespace uitest
