// Objectives about people and things in the world: kill a spawned target, break a number of props, and
// raise the wanted level.
#include <gtest/gtest.h>

#include "engine/nav/NavMeshBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/pools/EnemyPooler.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/ai/spawners/HumanSpawner.h"
#include "game/core/health/Health.h"
#include "game/core/services/Resetor.h"
#include "game/gameplay/objectives/ObjectiveCrime.h"
#include "game/gameplay/objectives/ObjectiveDestroyBreakableItems.h"
#include "game/gameplay/objectives/ObjectiveKillTarget.h"
#include "game/gameplay/quests/ObjectiveData.h"
#include "game/player/status/CrimeManager.h"
#include "game/vehicles/props/BreakableItem.h"
#include "tests/game/gameplay/QuestScene.h"

using namespace engine;
using State = game::GameplayObjective::State;

namespace objectivetest {

// Builds a small world for each test, takes one objective through Initialize and Activate, then
// changes the world by hand and reads the objective's state. The kill tests need the baked floor
// and the pooled civilian in place before Run, because the target is taken from the pool and put
// on the mesh during activation. The break and crime tests make the three calls of Run themselves,
// the first to hook in before activation and the second to activate the same objective several
// times.
class WorldObjectivesTest : public questtest::QuestScene {
protected:
    WorldObjectivesTest() { SetRows({}); }
    template <typename T>
    T* Add(const std::string& name, const Vector3& at = {}) {
        GameObject* o = Make(name);
        o->transform()->SetPosition(at);
        return o->AddComponent<T>();
    }
    // The scene must be complete before this call, since Build comes first. The empty owner means
    // that nobody is told of state changes, so the tests read CurrentState themselves.
    void Run(game::GameplayObjective* objective) {
        Build();
        objective->Initialize();
        objective->Activate(data, {});
    }
    // A 40 m square of walkable floor around the origin.
    static void BakeFloor() {
        NavMeshBuildSource floor;
        floor.shape = NavMeshBuildSourceShape::Box;
        // The box is 1 m thick and centred at y = -0.5, so its top lies at y = 0. It reaches from
        // -20 to 20 in x and z.
        floor.transform = Matrix4x4::TRS({0, -0.5f, 0}, Quaternion::identity, Vector3::one);
        floor.size = {40, 1, 40};
        NavMeshBuildSettings settings;
        settings.voxelSize = 0.2f;
        settings.tileSize = 32;
        ASSERT_NE(NavMeshBuilder::BuildNavMesh({floor}, settings), nullptr);
    }
    // One civilian resting in the civil pool.
    GameObject* PoolOneCivilian() {
        GameObject* pools = Make("Pools");
        auto* civil = Make("Civil", pools)->AddComponent<game::HumanPooler>();
        GameObject* human = Make("Gangster", civil->gameObject());
        // The kill objective returns this Health as its target, and it switches the despawner
        // below off while it runs.
        human->AddComponent<game::Health>();
        human->AddComponent<game::DestroyGameObject>();
        human->AddComponent<game::Resetor>();
        pools->AddComponent<game::EnemyPooler>()->civilPooler = civil;
        Make("Spawner")->AddComponent<game::HumanSpawner>();
        return human;
    }

    std::shared_ptr<game::ObjectiveData> data = std::make_shared<game::ObjectiveData>();
};

TEST_F(WorldObjectivesTest, KillTargetSpawnsOnTheMeshAndFinishesWithItsDeath) {
    BakeFloor();
    GameObject* gangster = PoolOneCivilian();
    auto* kill = Add<game::ObjectiveKillTarget>("Kill", {5, 3, 5});
    kill->isLaserImmunity = true;
    Run(kill);
    ASSERT_EQ(kill->Target(), gangster->GetComponent<game::Health>());
    // The objective stands at y = 3 while the floor is at 0, so the spawn point comes from the
    // mesh and not from the objective's own height. The 0.3 m tolerance leaves room for the mesh's
    // 0.2 m voxels.
    EXPECT_NEAR(gangster->transform()->position().y, 0.0f, 0.3f) << "on the mesh below the objective";
    EXPECT_NEAR(gangster->transform()->position().x, 5.0f, 0.3f);
    EXPECT_TRUE(kill->Target()->IsLaserImmunity());
    EXPECT_FALSE(gangster->GetComponent<game::DestroyGameObject>()->enabled());
    EXPECT_EQ(data->NPC(), nullptr) << "not the quest NPC";
    gangster->transform()->SetPosition({-4, 0, 2});
    EXPECT_EQ(kill->Position(), Vector3(-4, 0, 2)) << "the map follows the target";

    kill->Target()->Kill(0);
    // The objective is given a frame to notice the death before its state is read.
    Step();
    EXPECT_EQ(kill->CurrentState(), State::Finished);
    kill->Deactivate();
    // The human belongs to a pool, so the immunity and the disabled despawner must not outlast the
    // objective.
    EXPECT_FALSE(gangster->GetComponent<game::Health>()->IsLaserImmunity());
    EXPECT_TRUE(gangster->GetComponent<game::DestroyGameObject>()->enabled());
}

TEST_F(WorldObjectivesTest, KillTargetFailsCleanlyWhereTheMeshIsOutOfReach) {
    BakeFloor();
    GameObject* gangster = PoolOneCivilian();
    // The floor ends at 20 m, which leaves this point 80 m away from it on both axes.
    auto* kill = Add<game::ObjectiveKillTarget>("Kill", {100, 0, 100});
    Run(kill);
    EXPECT_EQ(kill->CurrentState(), State::Failed);
    EXPECT_TRUE(log.Contains(LogType::Error, "Unable to find NavMesh Position"));
    EXPECT_NE(gangster->transform()->parent(), nullptr) << "nobody was spawned at the world origin";
}

TEST_F(WorldObjectivesTest, BreakablesCountActiveItemsUntilTheAmount) {
    GameObject* container = Make("Props");
    std::vector<game::BreakableItem*> props;
    for (int i = 0; i < 6; ++i) {
        GameObject* prop = Make("Prop " + std::to_string(i), container);
        prop->AddComponent<Rigidbody>()->SetIsKinematic(true);
        props.push_back(prop->AddComponent<game::BreakableItem>());
    }
    // Switched off before activation, which leaves five props for the objective to count.
    props[5]->gameObject()->SetActive(false);
    auto* breaks = Add<game::ObjectiveDestroyBreakableItems>("Break");
    breaks->targetsContainer = container;
    breaks->amount = 3;
    breaks->shortDescriptionID = 5000;  // a counting text: "... {0}"
    std::vector<std::string> texts;
    Build();
    breaks->Initialize();
    // Hooked before Activate so that the first announcement is caught too. With three breaks after
    // it, that makes the four texts expected below.
    breaks->TextChanged = [&] { texts.push_back(breaks->ShortDecription()); };
    breaks->Activate(data, {});
    props[5]->gameObject()->SetActive(true);
    props[5]->DestroyByForce(Vector3::up, 0);
    EXPECT_EQ(breaks->Counter(), 0) << "inactive when the objective began";
    props[0]->DestroyByForce(Vector3::up, 0);
    props[1]->DestroyByForce(Vector3::up, 0);
    EXPECT_EQ(breaks->CurrentState(), State::Active);
    props[2]->DestroyByForce(Vector3::up, 0);
    EXPECT_EQ(breaks->CurrentState(), State::Finished);
    EXPECT_EQ(texts.size(), 4u) << "at the start and at each break";
    EXPECT_EQ(texts.back(), Format(game::GameplayObjective::GetText(5000), 3, 3));
}

TEST_F(WorldObjectivesTest, CrimeSetsTheStarsThresholdAndFinishesAtOnce) {
    auto* crime = Make("Crime")->AddComponent<game::CrimeManager>();
    crime->criminalityTresholds = {10, 100, 300, 600, 900};
    auto* objective = Add<game::ObjectiveCrime>("Crime");
    Build();
    struct Case {
        int stars;
        float value;
    };
    // The expected values are the star's threshold times 1.2: two stars give 100 * 1.2 = 120. Nine
    // stars are held to the fifth and last threshold, 900 * 1.2 = 1080, and zero stars give 0.
    for (const Case& c : {Case{2, 120}, Case{0, 0}, Case{9, 1080}}) {
        objective->numberOfStars = c.stars;
        objective->Initialize();
        objective->Activate(data, {});
        EXPECT_FLOAT_EQ(crime->CriminalityValue(), c.value) << c.stars;
        EXPECT_EQ(objective->CurrentState(), State::Finished);
        // Leaves the Finished state, so the next case cannot pass on the result of this one.
        objective->Deactivate();
    }
}

}  // namespace objectivetest
