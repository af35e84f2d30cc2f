// The quest manager over a small scene: loading from the settings, running a quest's objectives with
// their dialogs, recording finished one-time quests, and the lists it hands to the givers.
#include <gtest/gtest.h>

#include "game/core/localization/LocalizationManager.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "tests/game/gameplay/QuestScene.h"

using namespace engine;
using game::GameplayObjective;
using game::PanelType;
using game::Quest;
using game::QuestType;
using State = game::GameplayObjective::State;

namespace questtest {

// Takes the quest manager through whole quests, which move forward only by the calls and button
// clicks the tests make. A test gives the settings rows first, then adds quests with matching IDs,
// and calls Build last, because loading pairs the two at that point. Finished quests are kept both
// in the player save in memory and in the store, and the two can differ for a while, so
// StoredFinished reads the store on its own. Dialogs pause the game until their button is clicked,
// which is why tests close one before they check that play goes on.
class QuestManagerTest : public QuestScene {
protected:
    // The finished quests as the store holds them.
    std::set<std::string> StoredFinished() {
        // The key is cut at its last '>' into the two parts the constructor takes, so "a>b>c"
        // would give "a>b" and "c". Loading into a fresh entity keeps the set held in memory out
        // of the answer. Without a '>' both parts would be the whole key.
        const std::string& key = saves->PlayerSave()->EntityKey();
        game::PlayerSaveEntity fresh(key.substr(0, key.rfind('>')), key.substr(key.rfind('>') + 1), nullptr);
        fresh.Load();
        return fresh.finishedQuests;
    }
    // A quest of plain objectives that the test finishes or fails by hand.
    Quest* AddManualQuest(const std::string& id, int objectives) {
        Quest* quest = AddQuest(id);
        for (int i = 0; i < objectives; ++i)
            AddObjective(quest, id + " objective " + std::to_string(i));
        return quest;
    }
    GameplayObjective* ObjectiveOf(const std::string& id, int index) {
        return manager->GetQuest(id)->GetObjectiveAt(index);
    }
    int changes = 0;
    void CountChanges() {
        // Counts every change from here on, including those of starting a quest, so a test sets
        // the counter back to 0 just before the step it measures.
        manager->QuestChanged.Add({player, [this](Quest*) { ++changes; }});
    }
};

TEST_F(QuestManagerTest, LoadsTheEnabledQuestsOfTheEditionInSettingsOrder) {
    config.title = game::GameTitle::Tessel;
    auto disabled = Row("disabled");
    disabled.isDisabled = true;
    auto unsupported = Row("unsupported");
    unsupported.UnsupportedGames = {game::GameTitle::Tessel};
    // The rows name "second" before "first" while the scene adds them the other way round, so the
    // loaded order shows which of the two decides.
    SetRows({Row("second"), disabled, unsupported, Row("missing"), Row("first")});
    for (const char* id : {"first", "second", "disabled", "unsupported"})
        AddManualQuest(id, 1);
    Build();

    std::vector<std::string> loaded;
    for (Quest* quest : manager->QuestList())
        loaded.push_back(quest->questID);
    EXPECT_EQ(loaded, (std::vector<std::string>{"second", "first"}));
    // Only the missing quest is worth a warning. The disabled and the unsupported one are passed
    // over in silence.
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Scene does not contain the Quest with ID missing"));
    // Loaded quests are hidden; the others keep the state the scene gave them.
    EXPECT_FALSE(manager->GetQuest("first")->gameObject()->activeSelf());
    // Looked up in the container, because the manager did not load these two.
    EXPECT_TRUE(container->transform()->Find("disabled")->gameObject()->activeSelf());
    EXPECT_TRUE(container->transform()->Find("unsupported")->gameObject()->activeSelf());
}

TEST_F(QuestManagerTest, RunsTheObjectivesInTurnAndRecordsAFinishedOneTimeQuestOnce) {
    SetRows({Row("errand", QuestType::Unrepeatable, 500)});
    Quest* quest = AddManualQuest("errand", 2);
    // Only the second objective gets a long text, so the start of the quest opens no notification
    // and the step to the second one does.
    quest->transform()->GetChild(1)->GetComponent<GameplayObjective>()->longDescriptionID = 7002;
    Build();
    CountChanges();

    manager->StartQuest("errand");
    ASSERT_EQ(manager->CurrentQuest(), quest);
    EXPECT_TRUE(quest->gameObject()->activeSelf());
    EXPECT_EQ(quest->CurrentObjective()->CurrentState(), State::Active);
    EXPECT_TRUE(questInfo->gameObject()->activeSelf());
    EXPECT_FALSE(Paused()) << "no long text, no notification";

    quest->CurrentObjective()->Finish();
    // The step to the next objective happens inside Finish, with no frame in between, and the
    // objective just finished is already deactivated.
    EXPECT_EQ(quest->ObjectiveIndex(), 1);
    EXPECT_EQ(quest->GetObjectiveAt(0)->CurrentState(), State::Inactive);
    EXPECT_TRUE(Shown(PanelType::QuestNotification)) << "the second objective has a long text";
    EXPECT_TRUE(Paused());
    Click(notification->buttonExit.get());
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(Shown(PanelType::Game)) << "the HUD comes back";

    // Starting the quest and changing its objective were counted too.
    changes = 0;
    quest->CurrentObjective()->Finish();
    EXPECT_EQ(changes, 2) << "the finish, then the quest's deactivation";
    EXPECT_TRUE(Shown(PanelType::QuestCompleted));
    EXPECT_EQ(completed->textReward->text(), "500");
    EXPECT_EQ(completed->textName->text(), game::LocalizationManager::Instance().GetText(7001));
    EXPECT_TRUE(Paused());
    // The quest is stored as soon as it is finished, while its dialog is still open, so the record
    // does not depend on the player closing it.
    EXPECT_EQ(StoredFinished(), (std::set<std::string>{"errand"}));
    EXPECT_EQ(manager->CurrentQuest(), quest) << "until the dialog closes";

    Click(completed->buttonClose.get());
    EXPECT_FALSE(Paused());
    // Closing the dialog is what lets go of the quest and hides it together with its info panel.
    EXPECT_EQ(manager->CurrentQuest(), nullptr);
    EXPECT_FALSE(quest->gameObject()->activeSelf());
    EXPECT_FALSE(questInfo->gameObject()->activeSelf());
    EXPECT_TRUE(quest->IsFinished());

    // Finished: it cannot start again, and the running quest (none) stays as it is.
    manager->StartQuest("errand");
    EXPECT_TRUE(log.Contains(LogType::Error, "Can not start the finished quest errand"));
    EXPECT_EQ(manager->CurrentQuest(), nullptr);
}

TEST_F(QuestManagerTest, AFailedObjectiveEndsTheQuestAtOnceWithoutRecordingIt) {
    SetRows({Row("race")});
    Quest* quest = AddManualQuest("race", 2);
    Build();
    manager->StartQuest("race");
    quest->CurrentObjective()->Finish();
    // CurrentObjective is asked anew after the first finish, so this fails the second objective
    // and not the first.
    quest->CurrentObjective()->Fail();
    EXPECT_TRUE(Shown(PanelType::QuestFailed));
    // This differs from a finished quest, which stays current until its dialog is closed.
    EXPECT_EQ(manager->CurrentQuest(), nullptr) << "cleared while the dialog is open";
    EXPECT_EQ(quest->GetObjectiveAt(1)->CurrentState(), State::Inactive);
    Click(failed->buttonClose.get());
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(StoredFinished().empty());
    // It can be taken again and runs from the start.
    manager->StartQuest("race");
    EXPECT_EQ(manager->CurrentQuest(), quest);
    EXPECT_EQ(quest->ObjectiveIndex(), 0);
    EXPECT_EQ(quest->CurrentObjective()->CurrentState(), State::Active);
}

TEST_F(QuestManagerTest, StartingAQuestThatCannotRunLeavesTheRunningOne) {
    SetRows({Row("done"), Row("running")});
    AddManualQuest("done", 1);
    Quest* running = AddManualQuest("running", 1);
    // Set before Build, because the quest takes its finished mark from the save when it is loaded.
    saves->PlayerSave()->finishedQuests = {"done"};
    Build();
    ASSERT_TRUE(manager->GetQuest("done")->IsFinished()) << "finished in an earlier run";
    manager->StartQuest("running");

    // The refusal has to come before the running quest is touched, or asking for a finished quest
    // would cost the player the current one.
    manager->StartQuest("done");
    EXPECT_EQ(manager->CurrentQuest(), running);
    EXPECT_EQ(running->CurrentObjective()->CurrentState(), State::Active);
    EXPECT_TRUE(log.Contains(LogType::Error, "Can not start the finished quest done"));

    // An id no loaded quest has ends the running quest, as asked, and starts nothing.
    manager->StartQuest("nowhere");
    EXPECT_TRUE(log.Contains(LogType::Error, "Game does not define the Quest with QuestID nowhere"));
    EXPECT_EQ(manager->CurrentQuest(), nullptr);
    EXPECT_EQ(running->GetObjectiveAt(0)->CurrentState(), State::Inactive);
}

TEST_F(QuestManagerTest, WhenEveryOneTimeQuestOfATypeIsFinishedAllComeBackInMemory) {
    SetRows({Row("a"), Row("b"), Row("again", QuestType::Repeatable)});
    for (const char* id : {"a", "b", "again"})
        AddManualQuest(id, 1);
    game::QuestProvider* giver = AddProvider("Giver");
    saves->PlayerSave()->finishedQuests = {"a"};
    // Written to the store as well, so that memory and store start out equal.
    saves->PlayerSave()->Save(true);
    Build();

    std::vector<Quest*> list;
    manager->GetQuestList(giver, list);
    // "a" is finished and "again" is of the other type, which leaves "b" alone.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->questID, "b");

    manager->StartQuest("b");
    manager->CurrentQuest()->CurrentObjective()->Finish();
    Click(completed->buttonClose.get());
    EXPECT_EQ(StoredFinished(), (std::set<std::string>{"a", "b"}));

    manager->GetQuestList(giver, list);
    // With "a" and "b" both finished the giver would have nothing left to offer, so both return in
    // settings order, with their finished marks and the record in memory cleared.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->questID, "a");
    EXPECT_FALSE(list[0]->IsFinished());
    EXPECT_TRUE(saves->PlayerSave()->finishedQuests.empty());
    EXPECT_EQ(StoredFinished(), (std::set<std::string>{"a", "b"})) << "the store follows with the next save";

    // A quest that came back is recorded and saved again when it is finished again.
    manager->StartQuest("a");
    manager->CurrentQuest()->CurrentObjective()->Finish();
    // The save writes the set in memory over the stored one. That set was emptied when the quests
    // came back and now holds just "a", so "b" disappears from the store.
    EXPECT_EQ(StoredFinished(), (std::set<std::string>{"a"}));

    // A repeatable quest is never recorded, but stays finished for the rest of the scene.
    Click(completed->buttonClose.get());
    manager->StartQuest("again");
    manager->CurrentQuest()->CurrentObjective()->Finish();
    Click(completed->buttonClose.get());
    // Unchanged by the repeatable quest, whose finish is kept on the quest object alone.
    EXPECT_EQ(StoredFinished(), (std::set<std::string>{"a"}));
    EXPECT_TRUE(manager->GetQuest("again")->IsFinished());
}

TEST_F(QuestManagerTest, AbandoningDropsTheQuestWithoutADialog) {
    SetRows({Row("walk")});
    Quest* quest = AddManualQuest("walk", 2);
    Build();
    // With no quest running this only logs an error.
    manager->AbandonCurrentQuest();
    EXPECT_TRUE(log.Contains(LogType::Error, "Trying to Abandon Current Quest, but the Quest is not set"));

    manager->StartQuest("walk");
    manager->AbandonCurrentQuest();
    EXPECT_EQ(manager->CurrentQuest(), nullptr);
    EXPECT_FALSE(quest->gameObject()->activeSelf());
    EXPECT_EQ(quest->GetObjectiveAt(0)->CurrentState(), State::Inactive);
    // No dialog opened, so there is nothing to click before play goes on.
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(StoredFinished().empty());
}

TEST_F(QuestManagerTest, TheNotificationHeaderIsTheObjectivesOwnElseTheGiversNameElseEmpty) {
    SetRows({Row("talk"), Row("quiet", QuestType::Repeatable)});
    Quest* talk = AddManualQuest("talk", 2);
    Quest* quiet = AddManualQuest("quiet", 1);
    for (int i = 0; i < 2; ++i)
        talk->transform()->GetChild(i)->GetComponent<GameplayObjective>()->longDescriptionID = 7002;
    // The first objective has no header of its own and has to fall back on the giver's name. The
    // second has one, which must win although the giver is still known.
    talk->transform()->GetChild(1)->GetComponent<GameplayObjective>()->dialogHeaderTextID = 7003;
    quiet->transform()->GetChild(0)->GetComponent<GameplayObjective>()->longDescriptionID = 7002;
    game::QuestProvider* giver = AddProvider("Giver");
    giver->nameID = 7005;
    Build();
    const auto& texts = game::LocalizationManager::Instance();

    // The giver's offer holds the quest once the player has seen it.
    giver->Interact();
    // Seeing the offer is enough to tie the quest to the giver. It is closed here without
    // accepting, and the quest is then started by ID.
    Click(offer->buttonClose.get());
    manager->StartQuest("talk");
    EXPECT_EQ(notification->textHeader->text(), texts.GetText(7005));
    Click(notification->buttonExit.get());
    talk->CurrentObjective()->Finish();
    EXPECT_EQ(notification->textHeader->text(), texts.GetText(7003));
    Click(notification->buttonExit.get());

    manager->AbandonCurrentQuest();
    manager->StartQuest("quiet");
    EXPECT_TRUE(Shown(PanelType::QuestNotification));
    // The header still held the text of the previous notification, so it must be emptied and not
    // just left alone.
    EXPECT_EQ(notification->textHeader->text(), "") << "no giver offers it";
}

}  // namespace questtest
