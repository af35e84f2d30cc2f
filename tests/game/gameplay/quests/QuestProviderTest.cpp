// Quest givers: what they offer from their type's quests, how the offer is topped up as quests finish,
// and what they refuse.
#include <gtest/gtest.h>

#include "tests/game/gameplay/QuestScene.h"

using namespace engine;
using game::PanelType;
using game::Quest;
using game::QuestProvider;
using game::QuestType;

namespace questtest {

class QuestProviderTest : public QuestScene {
protected:
    // One-time quests q1..qN of one plain objective each.
    void AddQuests(int count) {
        std::vector<game::QuestSettingsItem> rows;
        for (int i = 1; i <= count; ++i) {
            const std::string id = "q" + std::to_string(i);
            rows.push_back(Row(id));
            AddObjective(AddQuest(id), id + " objective");
        }
        SetRows(rows);
    }
    static std::vector<std::string> Ids(const std::vector<Quest*>& quests) {
        std::vector<std::string> ids;
        for (Quest* q : quests)
            ids.push_back(q->questID);
        return ids;
    }
    void Visit(QuestProvider* giver) {
        giver->Interact();
        Click(offer->buttonClose.get());
    }
    void FinishRunning() {
        manager->CurrentQuest()->CurrentObjective()->Finish();
        Click(completed->buttonClose.get());
    }
};

TEST_F(QuestProviderTest, OffersTheFirstThreeAndTopsUpAsQuestsFinish) {
    AddQuests(5);
    QuestProvider* giver = AddProvider("Giver");
    Build();
    giver->Interact();
    EXPECT_TRUE(Shown(PanelType::QuestOffer));
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Ids(giver->Offer()), (std::vector<std::string>{"q1", "q2", "q3"}));
    Click(offer->buttonClose.get());
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(Shown(PanelType::Game));

    giver->StartQuest(manager->GetQuest("q2"));
    EXPECT_GE(giver->AnimParam(), 1);
    EXPECT_LE(giver->AnimParam(), 3);
    Step();
    EXPECT_EQ(giver->AnimParam(), 0);
    FinishRunning();
    EXPECT_EQ(Ids(giver->Offer()), (std::vector<std::string>{"q1", "q3", "q4"}));

    // A failed or abandoned quest stays offered.
    giver->StartQuest(manager->GetQuest("q3"));
    giver->AbandonQuest();
    EXPECT_EQ(Ids(giver->Offer()), (std::vector<std::string>{"q1", "q3", "q4"}));
}

TEST_F(QuestProviderTest, AnOfferSizeBelowOneOffersOneQuest) {
    AddQuests(2);
    QuestProvider* giver = AddProvider("Giver", QuestType::Unrepeatable, 0);
    Build();
    Visit(giver);
    EXPECT_EQ(Ids(giver->Offer()), (std::vector<std::string>{"q1"}));
}

TEST_F(QuestProviderTest, WhenEveryQuestIsFinishedTheOfferIsFilledFromAllOfThemAgain) {
    AddQuests(2);
    QuestProvider* giver = AddProvider("Giver");
    Build();
    Visit(giver);
    for (const char* id : {"q1", "q2"}) {
        giver->StartQuest(manager->GetQuest(id));
        FinishRunning();
    }
    EXPECT_TRUE(giver->Offer().empty());
    Visit(giver);
    EXPECT_EQ(Ids(giver->Offer()), (std::vector<std::string>{"q1", "q2"}));
}

TEST_F(QuestProviderTest, StartingAQuestOutsideTheOfferIsRefusedAndTheRunningOneStays) {
    AddQuests(4);
    QuestProvider* giver = AddProvider("Giver", QuestType::Unrepeatable, 1);
    Build();
    Visit(giver);
    giver->StartQuest(manager->GetQuest("q1"));
    giver->StartQuest(manager->GetQuest("q4"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Trying to start a Quest, which is not in the offer"));
    EXPECT_EQ(manager->CurrentQuest(), manager->GetQuest("q1"));
    giver->StartQuest(nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "Trying to start a Quest, which is not in the offer"), 2);
}

TEST_F(QuestProviderTest, GiversOfOneTypeShareTheQuestsAndAFinishLeavesEveryOffer) {
    AddQuests(3);
    QuestProvider* north = AddProvider("North", QuestType::Unrepeatable, 2);
    QuestProvider* south = AddProvider("South", QuestType::Unrepeatable, 2);
    QuestProvider* other = AddProvider("Repeatable", QuestType::Repeatable);
    Build();
    Visit(north);
    Visit(south);
    Visit(other);
    EXPECT_TRUE(other->Offer().empty());
    north->StartQuest(manager->GetQuest("q1"));
    EXPECT_EQ(south->ActiveQuest(), manager->GetQuest("q1")) << "whichever giver offered it";
    FinishRunning();
    EXPECT_EQ(Ids(north->Offer()), (std::vector<std::string>{"q2", "q3"}));
    EXPECT_EQ(Ids(south->Offer()), (std::vector<std::string>{"q2", "q3"}));
    EXPECT_EQ(manager->GetProvider(manager->GetQuest("q2")), north);
}

}  // namespace questtest
