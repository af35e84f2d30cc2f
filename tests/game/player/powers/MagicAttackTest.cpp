// The magic attack: one magic strike through the melee module, and the ordinary attack held back for the
// 2.8 s it takes.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/player/melee/AdvancedFightController.h"
#include "game/player/powers/MagicController.h"
#include "tests/game/core/GameTest.h"

namespace playertest {
namespace {

// The empty Awake and Update replace the base controller's own, so the runs and Control calls
// recorded here are those the magic controller makes.
class RecordingFight : public game::AdvancedFightController {
public:
    int runs = 0;
    std::vector<std::array<bool, 3>> controls;
    void Awake() override {}
    void Update() override {}
    void Run() override { ++runs; }
    void Control(bool held, bool down, bool isMagic) override { controls.push_back({held, down, isMagic}); }
};

}  // namespace

using MagicAttackTest = coretest::GameTest;

TEST_F(MagicAttackTest, OneMagicStrikeThenTheAttackIsHeldBackForItsTime) {
    engine::GameObject* player = Make("Player");
    auto* fight = player->AddComponent<RecordingFight>();
    auto* magic = player->AddComponent<game::MagicController>();
    Step(0.1f);
    EXPECT_FALSE(magic->MagicRun());
    magic->Run();
    EXPECT_EQ(fight->runs, 1);
    ASSERT_EQ(fight->controls.size(), 1u);
    EXPECT_EQ(fight->controls[0], (std::array<bool, 3>{true, true, true}));
    // Twenty-seven steps of 0.1 s bring the time since the strike to 2.7 s, just inside the 2.8 s
    // hold. The two steps after them reach 2.9 s, so the flag is seen on both sides of the limit
    // with 0.1 s to spare each way.
    Step(0.1f, 27);
    EXPECT_TRUE(magic->MagicRun());
    Step(0.1f, 2);
    EXPECT_FALSE(magic->MagicRun());
    EXPECT_EQ(fight->runs, 1);
}

}  // namespace playertest
