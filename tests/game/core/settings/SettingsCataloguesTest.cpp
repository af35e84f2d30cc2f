// The lookups of the quest and dog settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/settings/DogSettings.h"
#include "game/core/settings/QuestSettings.h"

namespace {

using engine::LogType;
using game::GameTitle;

TEST(DogSettings, LevelsFromTheExperienceTable) {
    game::DogSettings settings;
    // The entries are the experience needed for levels 0, 1 and 2, and reaching a threshold
    // exactly is enough: 299 is still level 1, 300 is level 2. Values below the first entry, such
    // as -5, give level 0.
    settings.expTable = {0, 100, 300};
    const std::vector<std::pair<int, int>> cases = {{0, 0},   {99, 0},   {100, 1}, {299, 1},
                                                    {300, 2}, {1000, 2}, {-5, 0}};
    for (const auto& [experience, level] : cases)
        EXPECT_EQ(settings.GetLevel(experience), level) << experience;
    // This is the number of entries in the table, whereas the highest level GetLevel gives for it
    // is 2.
    EXPECT_EQ(settings.GetMaxLevel(), 3);
    settings.expTable.clear();
    EXPECT_EQ(settings.GetLevel(50), 0);
}

TEST(DogSettings, FindsTheFirstRowById) {
    game::DogSettings settings;
    settings.dogs.resize(3);
    settings.dogs[0].id = "husky";
    settings.dogs[1].id = "pug";
    // A second row with the same id; comparing addresses below shows that the earlier row wins.
    settings.dogs[2].id = "pug";
    EXPECT_EQ(settings.GetItem("pug"), &settings.dogs[1]);
    EXPECT_EQ(settings["husky"], &settings.dogs[0]);
    EXPECT_EQ(settings.GetItem("poodle"), nullptr);
    // A new row has the documented defaults.
    EXPECT_EQ(settings.dogs[0].Name(), "Dog");
    EXPECT_EQ(settings.dogs[0].MaxHealth(), 1000.0f);
    EXPECT_EQ(settings.DeathPenalty(), 0.2f);
}

TEST(QuestSettings, GetQuestLogsAMissingId) {
    // The errors provoked here are expected, so they are kept off the console and read from the
    // capture instead.
    engine::Debug::SetConsoleEnabled(false);
    engine::LogCapture log;
    game::QuestSettings settings;
    settings.Quests.resize(2);
    settings.Quests[0].id = "taxi";
    settings.Quests[1].id = "race";
    EXPECT_EQ(settings.GetQuest("race"), &settings.Quests[1]);
    EXPECT_EQ(settings["taxi"], &settings.Quests[0]);
    // The index operator misses silently, which the zero count confirms; GetQuest returns the same
    // null but logs an error.
    EXPECT_EQ(settings["nope"], nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_EQ(settings.GetQuest("nope"), nullptr);
    // An empty id gets no special treatment: it misses like any other and leaves empty brackets in
    // the message.
    EXPECT_EQ(settings.GetQuest(""), nullptr);
    EXPECT_EQ(log.Messages(LogType::Error),
              (std::vector<std::string>{"QuestID [nope] does not exist", "QuestID [] does not exist"}));
}

TEST(QuestSettings, AQuestIsHiddenOnlyInTheEditionsItLists) {
    game::QuestSettingsItem quest;
    // The list names the editions to leave out, so a title that is not on it, Unspecified
    // included, still has the quest.
    quest.UnsupportedGames = {GameTitle::Corvet};
    EXPECT_FALSE(quest.IsGameSupported(GameTitle::Corvet));
    for (GameTitle title : {GameTitle::Unspecified, GameTitle::Orrin, GameTitle::Tessel, GameTitle::Lathe,
                            GameTitle::Brisa, GameTitle::Vessa}) {
        // The title is cast to int so that a failure shows which one of the loop it was.
        EXPECT_TRUE(quest.IsGameSupported(title)) << static_cast<int>(title);
    }
}

}  // namespace
