// Bodies for the police and the paramedics: the monitor's list, the search within 30 metres, the
// investigation and the revival.
#include <gtest/gtest.h>

#include "game/ai/monitors/DeathEnemiesMonitor.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/core/health/DamageTypes.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "tests/game/ai/NpcScene.h"

namespace {

using engine::Vector3;

class CrewTest : public aitest::NpcScene {
protected:
    // The monitor is in place before a test makes its first body.
    CrewTest() { monitor = services->AddComponent<game::DeathEnemiesMonitor>(); }

    // A body is a real NPC killed through its Health, the component a revival works on. A skeleton
    // is just an object with a tag.
    engine::GameObject* Body(const Vector3& at) {
        engine::GameObject* npc = SpawnNpc(Casual, at);
        Brain(npc)->SetEnabled(false);
        npc->GetComponent<game::Health>()->Kill(game::DamageTypes::Punch);
        return npc;
    }
    engine::GameObject* Skeleton(const Vector3& at) {
        engine::GameObject* o = Make("Skeleton");
        o->SetTag(game::Tags::Skeleton);
        o->transform()->SetPosition(at);
        return o;
    }
    // Lets the monitor rebuild its list (every 5 s).
    void Rebuild() { Step(0.25f, 21); }

    game::DeathEnemiesMonitor* monitor;
};

TEST_F(CrewTest, TheListHoldsLooseDeadHumansThenSkeletons) {
    // Made before the body, yet expected after it: the list is ordered by kind and not by age.
    engine::GameObject* skeleton = Skeleton({0, 0, 5});
    engine::GameObject* body = Body({0, 0, 10});
    SpawnNpc(Casual, {0, 0, 3});  // alive
    engine::GameObject* carried = Body({0, 0, 4});
    // Having a parent is what makes this body count as carried, so it stays off the list although
    // it is dead and near.
    carried->transform()->SetParent(Make("Carrier")->transform());
    // 21 frames of 0.25 s are 5.25 s, just past one rebuild.
    Rebuild();
    ASSERT_EQ(monitor->DeathTargets().size(), 2u);
    EXPECT_EQ(monitor->DeathTargets()[0].GameObject(), body);
    EXPECT_EQ(monitor->DeathTargets()[1].GameObject(), skeleton);

    // Humans are searched up to the first skeleton, any body everywhere; 30.0 m is within reach.
    const Vector3 hips = monitor->DeathTargets()[0].TargetTransform()->position();
    // The distance is measured to the target transform and not to the root of the NPC, so the test
    // starts from that point. Exactly 30 m is still found; 30.05 m is not.
    EXPECT_EQ(monitor->FindHealthTarget(hips + Vector3(30, 0, 0), 30).GameObject(), body);
    EXPECT_FALSE(monitor->FindHealthTarget(hips + Vector3(30.05f, 0, 0), 30).IsValid());
    // The same point and radius are used for both searches, so the difference comes from the kind
    // of body alone.
    EXPECT_EQ(monitor->FindAnyTarget({0, 0, 5}, 1).GameObject(), skeleton);
    EXPECT_FALSE(monitor->FindHealthTarget({0, 0, 5}, 1).IsValid()) << "paramedics do not attend skeletons";

    // The entry turns invalid at once, without a rebuild, but keeps its place in the list. Whoever
    // reads the list must therefore ask IsValid first.
    body->GetComponent<game::Health>()->ResetHealth(0.5f);
    EXPECT_FALSE(monitor->DeathTargets()[0].IsValid()) << "revived";
}

TEST_F(CrewTest, APolicemanWalksToABodyAndInvestigatesItWhileItLies) {
    engine::GameObject* body = Body({0, 0, 8});
    // The body has to be listed before the policeman starts to search, or the wait below would
    // also include the time to the next rebuild.
    Rebuild();
    engine::GameObject* police = SpawnNpc(Police, {0, 0, 0});
    Brain(police)->SetEnabled(false);
    auto* duty = Ai<game::PoliceAIModule>(police);
    duty->SetEnabled(true);
    auto* animator = police->GetComponent<game::PlayerAnimatorHandler>();
    ASSERT_TRUE(StepUntil([&] { return animator->Investigate(); }, 20.0f)) << "3 s search, then the walk";
    // He stops within 2 m of the body; the extra 0.1 m is tolerance.
    EXPECT_LE(Vector3::Distance(Where(Ai<game::NavmeshWalker>(police)),
                                duty->DeathTarget().TargetTransform()->position()),
              2.0f + 0.1f);
    // Five seconds later he is still at it: the investigation has no fixed length of that order
    // and ends when the body is gone.
    Step(0.25f, 20);
    EXPECT_TRUE(animator->Investigate());
    engine::Object::Destroy(body);
    Step(0.02f, 2);
    EXPECT_FALSE(animator->Investigate());
}

TEST_F(CrewTest, AParamedicRevivesABodyToHalfItsHealthOnce) {
    engine::GameObject* body = Body({0, 0, 6});
    Rebuild();
    engine::GameObject* medic = SpawnNpc(Paramedic, {0, 0, 0});
    Brain(medic)->SetEnabled(false);
    Ai<game::RescuerAIModule>(medic)->SetEnabled(true);
    auto* health = body->GetComponent<game::Health>();
    ASSERT_TRUE(StepUntil([&] { return !health->Dead(); }, 30.0f));
    // The value is a fraction of full health, so 0.5 is half.
    EXPECT_FLOAT_EQ(health->GetCurrentHealth(), 0.5f);
    // The medic lets go of his target once it lives, so he does not start on the same person
    // again.
    EXPECT_FALSE(Ai<game::RescuerAIModule>(medic)->DeathTarget().IsValid());
}

}  // namespace
