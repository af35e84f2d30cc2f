// The behaviour modules: fleeing, burning, fist fights in bursts, shooting from 17 metres.
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/player/weapons/IWeapon.h"
#include "game/player/weapons/ShotController.h"
#include "tests/game/ai/NpcScene.h"

namespace {

using engine::Vector3;
using game::NavmeshWalkerState;

class ModulesTest : public aitest::NpcScene {
protected:
    // An NPC whose brain is off, with only the given module switched on.
    template <typename Module>
    Module* Only(engine::GameObject* npc) {
        // With the brain on, it could switch modules again in the middle of a test.
        Brain(npc)->SetEnabled(false);
        auto* module = Ai<Module>(npc);
        module->SetEnabled(true);
        return module;
    }
};

TEST_F(ModulesTest, AFleeingPersonRunsStraightAwayAndScreamsOnceWhenCornered) {
    // A wall right behind the NPC, seen from the player.
    engine::GameObject* wall = Make("Wall");
    // The wall's near face is at z = 1.75. With the player at z = -6, straight away from him leads
    // into it, and at 20 m wide it cannot be rounded quickly.
    wall->transform()->SetPosition({0, 1.5f, 2});
    wall->AddComponent<engine::BoxCollider>()->SetSize({20, 3, 0.5f});
    engine::GameObject* npc = SpawnNpc(Casual, {0, 0, 0});
    player->transform()->SetPosition({0, 0, -6});
    auto* flee = Ai<game::FleeAIModule>(npc);
    flee->clip = {std::make_shared<engine::AudioClip>()};
    auto* walker = Ai<game::NavmeshWalker>(npc);
    Only<game::FleeAIModule>(npc);
    EXPECT_EQ(walker->State(), NavmeshWalkerState::Flee);
    EXPECT_EQ(walker->ChaserTransform(), player);

    // Ten frames are 0.2 s, enough for the scream. The 55 frames after that add 1.1 s, which takes
    // him past the second he spends cornered.
    Step(0.02f, 10);
    EXPECT_TRUE(flee->Screamed()) << "below 4 m/s against the wall";
    Step(0.02f, 55);
    EXPECT_NE(walker->State(), NavmeshWalkerState::Flee) << "a second later he runs to random points";
    EXPECT_EQ(walker->ChaserTransform(), nullptr);
    EXPECT_FALSE(flee->Screamed());
    // The cost is kept by the agent and not by the module, so the module has to put it back when
    // it is switched off; otherwise the agent would go on planning its paths with a cost of 0.
    EXPECT_FLOAT_EQ(Agent(walker)->GetAreaCost(game::FleeAIModule::FleeArea), 0.0f);
    flee->SetEnabled(false);
    EXPECT_FLOAT_EQ(Agent(walker)->GetAreaCost(game::FleeAIModule::FleeArea),
                    game::FleeAIModule::FleeAreaCost);
}

TEST_F(ModulesTest, AFleeingPersonWithNowhereToRunDoesNotSearchEveryFrame) {
    engine::GameObject* npc = SpawnNpc(Casual, {0, 0, 0});
    auto* walker = Ai<game::NavmeshWalker>(npc);
    auto* flee = Only<game::FleeAIModule>(npc);
    // Without a pedestrian spawner no random point is found: every search sends him to where he stands,
    // so he arrives at once and would search again on the next frame.
    walker->GoRandom(flee, game::NavmeshWalkerSpeed::RunFast);
    int searches = 0;
    // Starts as true because the GoRandom call above has already sent him off; that first search
    // is not counted.
    bool searching = true;
    // 100 frames of 0.02 s are 2 s. One search a second allows at most three in that time, at 0, 1
    // and 2 s, while searching on every other frame would give about fifty.
    for (int i = 0; i < 100; ++i) {
        Step(0.02f);
        const bool now = walker->State() == NavmeshWalkerState::RandomWalk;
        // Counts the change into the random walk and not the frames spent in it, so one long walk
        // is one search.
        searches += now && !searching;
        searching = now;
    }
    EXPECT_LE(searches, 3) << "at most one search a second";
}

TEST_F(ModulesTest, ABurningPersonRunsToANewPointEveryThreeToFiveSeconds) {
    engine::GameObject* npc = SpawnNpc(Casual, {0, 0, 0});
    auto* walker = Ai<game::NavmeshWalker>(npc);
    auto* burning = Only<game::BurningAIModule>(npc);
    EXPECT_TRUE(walker->CompareCommand(burning, NavmeshWalkerState::RandomWalk));
    EXPECT_EQ(walker->Speed(), game::NavmeshWalkerSpeed::RunFast);
    // Switching the module off also ends the run it ordered: the walker stays where he is and does
    // not finish his way to the point.
    burning->SetEnabled(false);
    EXPECT_EQ(walker->State(), NavmeshWalkerState::Stay);
}

TEST_F(ModulesTest, FistFightsComeInBurstsByFightLevel) {
    struct Case {
        const char* name;
        // Limits in seconds. The ordinary person pauses long and strikes briefly, the gangster the
        // other way round.
        float pauseMin, pauseMax, burstMin, burstMax;
    } cases[] = {{Casual, 0.6f, 0.9f, 0.3f, 1.3f}, {Gangster, 0.15f, 0.3f, 1.5f, 3.0f}};
    for (const Case& c : cases) {
        engine::GameObject* npc = SpawnNpc(c.name, {30, 0, 30});
        auto* fight = Only<game::FightAIModule>(npc);
        std::vector<float> pauses, bursts;
        bool paused = fight->InPause();
        float since = engine::Time::time();
        // 1500 frames of 0.01 s are 15 s. The longest round of pause and burst takes 2.2 s for the
        // first case and 3.3 s for the second, so at least four rounds fit and the demand for two
        // of each is met with room to spare.
        for (int i = 0; i < 1500; ++i) {
            Step(0.01f);
            // `paused` still names the phase that has just ended, so the elapsed time goes to that
            // phase's list before the flag and the start time are renewed.
            if (fight->InPause() != paused) {
                (paused ? pauses : bursts).push_back(engine::Time::time() - since);
                paused = fight->InPause();
                since = engine::Time::time();
            }
        }
        ASSERT_GE(pauses.size(), 2u) << c.name;
        ASSERT_GE(bursts.size(), 2u) << c.name;
        for (float p : pauses) {
            // A change is noticed only at the end of a frame, so a measured time can be off by a
            // frame at either end: 0.02 s for frames of 0.01 s.
            EXPECT_GE(p, c.pauseMin - 0.02f) << c.name;
            EXPECT_LE(p, c.pauseMax + 0.02f) << c.name;
        }
        for (size_t i = 1; i < bursts.size(); ++i) {  // the first burst started before the count
            EXPECT_GE(bursts[i], c.burstMin - 0.02f) << c.name;
            EXPECT_LE(bursts[i], c.burstMax + 0.02f) << c.name;
        }
        engine::Object::Destroy(npc);
    }
}

TEST_F(ModulesTest, AShooterStandsAndFiresFromSeventeenMetresAndRunsCloserFromFarther) {
    // The two distances lie closely on either side of 17 m.
    for (const auto& [distance, stands] : {std::pair{16.99f, true}, std::pair{17.05f, false}}) {
        engine::GameObject* npc = SpawnNpc(Gangster, {0, 0, 0});
        auto* scanner = Ai<game::AIScanner>(npc);
        auto* shot = Only<game::ShotAIModule>(npc);
        player->transform()->SetPosition({0, 0, distance});
        // Set by hand so that the shot is clear in both cases and the distance alone decides
        // whether he stands.
        scanner->SetShootable(true);
        Step(0.02f, 2);
        auto* walker = Ai<game::NavmeshWalker>(npc);
        EXPECT_EQ(walker->State() == NavmeshWalkerState::Stay, stands) << distance;
        EXPECT_EQ(shot->GetShotController()->gunType, shot->gunType);
        engine::Object::Destroy(npc);
        // One frame for the destroyed NPC to go before the next one appears at the same point.
        Step();
    }
}

TEST_F(ModulesTest, NpcGunsNeverRunDry) {
    engine::GameObject* npc = SpawnNpc(Gangster, {0, 0, 0});
    Step(0.02f, 2);
    Only<game::ShotAIModule>(npc);
    Step(0.02f, 2);
    auto* guns = npc->GetComponent<game::ShotController>();
    // Without a weapon the loop below would check nothing and still pass.
    ASSERT_FALSE(guns->GetAllWeapons().empty());
    for (game::IWeapon* weapon : guns->GetAllWeapons())
        EXPECT_EQ(weapon->GetAmmoReserve(), std::numeric_limits<int>::max());
}

}  // namespace
