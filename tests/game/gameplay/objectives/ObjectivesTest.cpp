// The objective kinds that need no vehicle: talk to and deliver to a person, collect, buy, earn money with
// jobs, a text step, wait near a place and go to a place, each run on its own with shared data.
#include <gtest/gtest.h>

#include "game/ai/npc/FreeWalkAIModule.h"
#include "game/ai/pools/EnemyPooler.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/ai/spawners/HumanSpawner.h"
#include "game/core/collectables/CollectableItem.h"
#include "game/core/health/Health.h"
#include "game/core/services/Resetor.h"
#include "game/gameplay/interaction/InteractiveObject.h"
#include "game/gameplay/missions/MissionManager.h"
#include "game/gameplay/objectives/ObjectiveBuy.h"
#include "game/gameplay/objectives/ObjectiveCollect.h"
#include "game/gameplay/objectives/ObjectiveDeliverTo.h"
#include "game/gameplay/objectives/ObjectiveEarnMoney.h"
#include "game/gameplay/objectives/ObjectiveGoTo.h"
#include "game/gameplay/objectives/ObjectiveTalkTo.h"
#include "game/gameplay/objectives/ObjectiveText.h"
#include "game/gameplay/objectives/ObjectiveWait.h"
#include "game/gameplay/quests/ObjectiveData.h"
#include "tests/game/gameplay/QuestScene.h"
#include "tests/game/ui/TestArticle.h"

using namespace engine;
using game::GameplayObjective;
using State = game::GameplayObjective::State;

namespace objectivetest {

// Each test adds an objective under the owner, sets its fields, and then calls Run. The
// objective's state is read back after the test has played the person, the shop, the jobs or the
// clock.
class ObjectivesTest : public questtest::QuestScene {
protected:
    ObjectivesTest() {
        SetRows({});
        owner = Make("Owner");
    }
    // Creates the objective on its own child of the owner. The position matters for kinds that use
    // their place: where a person is spawned, or where the player has to go.
    template <typename T>
    T* Add(const std::string& name, const Vector3& at = {}) {
        GameObject* o = Make(name, owner);
        o->transform()->SetPosition(at);
        return o->AddComponent<T>();
    }
    // Wakes the scene and runs the objective as its owner would.
    void Run(GameplayObjective* objective) {
        // The order matters: the scene is built first, then the objective is initialized, then
        // activated. Targets and limits must be set before this call, since activation acts on
        // them.
        Build();
        objective->Initialize();
        objective->Activate(data, {});
    }
    // Only moves the transform; a test whose objective watches the distance has to step a frame
    // afterwards.
    void MovePlayer(const Vector3& at) { player->transform()->SetPosition(at); }
    GameObject* MakePerson(const std::string& name, const Vector3& at) {
        GameObject* o = Make(name);
        o->transform()->SetPosition(at);
        o->AddComponent<game::Health>();
        o->AddComponent<game::DestroyGameObject>();
        o->AddComponent<game::Resetor>();
        // The walking module sits on a child and starts switched off, so a test can see the
        // objective turn it on when the person is released.
        Make("AI", o)->AddComponent<game::FreeWalkAIModule>()->SetEnabled(false);
        return o;
    }
    // What the player's sensor offers the Interact button after a scan.
    game::InteractiveObject* Reachable() {
        // Scans directly, so the answer does not depend on the sensor's interval.
        monitor->interactiveObjectSensor().Scan();
        return monitor->interactiveObjectSensor().InteractiveObject();
    }

    GameObject* owner = nullptr;
    // Passed to the objective on activation, which publishes its person there as NPC() while it
    // runs.
    std::shared_ptr<game::ObjectiveData> data = std::make_shared<game::ObjectiveData>();
};

TEST_F(ObjectivesTest, TalkToAHiddenPersonInTheSceneThatWalksOffAfterwards) {
    GameObject* person = MakePerson("Friend", {0, 0, 10});
    // Activation has to show the person; a hidden one could not be talked to.
    person->SetActive(false);
    auto* talk = Add<game::ObjectiveTalkTo>("Talk");
    talk->inSceneTarget = person;
    Run(talk);
    EXPECT_TRUE(person->activeSelf());
    EXPECT_EQ(data->NPC(), person->GetComponent<game::Health>());
    // Switched off while the objective needs the person, and on again after Deactivate, so that
    // the person is not removed in the middle of the talk.
    EXPECT_FALSE(person->GetComponent<game::DestroyGameObject>()->enabled());
    EXPECT_EQ(talk->Position(), Vector3(0, 0, 10));

    EXPECT_EQ(Reachable(), nullptr) << "too far";
    // 2 m from the person at z 10, which brings the interaction into reach.
    MovePlayer({0, 0, 8});
    game::InteractiveObject* interaction = Reachable();
    ASSERT_NE(interaction, nullptr);
    EXPECT_EQ(interaction->gameObject(), person);
    interaction->Interact();
    EXPECT_EQ(talk->CurrentState(), State::Finished);

    talk->Deactivate();
    // The added interaction is destroyed by Deactivate, and the frame lets that take effect before
    // the components are checked.
    Step();
    EXPECT_EQ(person->GetComponent<game::InteractiveObject>(), nullptr) << "the one it added is gone";
    EXPECT_EQ(Reachable(), nullptr);
    EXPECT_TRUE(person->GetComponent<game::DestroyGameObject>()->enabled());
    EXPECT_TRUE(person->GetComponentInChildren<game::FreeWalkAIModule>(true)->enabled());
    EXPECT_EQ(data->NPC(), nullptr);
}

TEST_F(ObjectivesTest, TalkToAPersonWithItsOwnInteractionLeavesItInPlace) {
    GameObject* giver = MakePerson("Giver", {0, 0, 2});
    // The tag registers the person's own interaction with the player's sensor. The objective must
    // use that one, and neither add a second nor remove or unregister it when it ends.
    giver->SetTag(game::Tags::Interaction);
    auto* own = giver->AddComponent<game::InteractiveObject>();
    auto* deliver = Add<game::ObjectiveDeliverTo>("Deliver");
    deliver->inSceneTarget = giver;
    Run(deliver);
    own->Interact();
    EXPECT_EQ(deliver->CurrentState(), State::Finished);
    deliver->Deactivate();
    deliver->Deactivate();  // the quest deactivates its objectives again when its dialog closes
    Step();
    EXPECT_EQ(giver->GetComponent<game::InteractiveObject>(), own);
    EXPECT_EQ(Reachable(), own) << "still registered once by its tag";
    // Deactivate ended the subscription, so a later talk must not finish the objective again.
    own->Interact();
    EXPECT_EQ(deliver->CurrentState(), State::Inactive) << "no longer listened to";
}

TEST_F(ObjectivesTest, TalkToFailsTheFrameAfterThePersonDies) {
    GameObject* person = MakePerson("Friend", {0, 0, 10});
    auto* talk = Add<game::ObjectiveTalkTo>("Talk");
    talk->inSceneTarget = person;
    Run(talk);
    person->GetComponent<game::Health>()->Kill(0);
    // The death is noticed in the next update and not inside Kill(), so the objective is still
    // active here.
    EXPECT_EQ(talk->CurrentState(), State::Active);
    Step();
    EXPECT_EQ(talk->CurrentState(), State::Failed);
}

TEST_F(ObjectivesTest, TalkToWithoutAPersonSpawnsOneAndGivesItBack) {
    GameObject* pools = Make("Pools");
    auto* civil = Make("Civil", pools)->AddComponent<game::HumanPooler>();
    // Parented to the pooler before the scene is built, so it is the one person the pool can hand
    // out. It starts at x 50, which makes the move to the objective's place at (3, 0, 4) visible.
    MakePerson("Walker", {50, 0, 0})->transform()->SetParent(civil->transform());
    auto* enemies = pools->AddComponent<game::EnemyPooler>();
    enemies->civilPooler = civil;
    Make("Spawner")->AddComponent<game::HumanSpawner>();
    auto* talk = Add<game::ObjectiveTalkTo>("Talk", {3, 0, 4});
    // Asks for the person to go back to the pool on Deactivate.
    talk->despawnOnFinish = true;
    Run(talk);
    ASSERT_NE(talk->Target(), nullptr);
    EXPECT_EQ(talk->Target()->name(), "Walker");
    EXPECT_EQ(talk->Target()->transform()->position(), Vector3(3, 0, 4));
    EXPECT_EQ(talk->Target()->transform()->parent(), nullptr);
    talk->Target()->GetComponent<game::InteractiveObject>()->Interact();
    // Taken before Deactivate, so the checks on the person do not depend on what the objective
    // reports as its target afterwards.
    GameObject* walker = talk->Target();
    talk->Deactivate();
    EXPECT_NE(walker->transform()->parent(), nullptr) << "back in its pool";
    EXPECT_EQ(walker->transform()->parent(), civil->ParentForUnused());
}

TEST_F(ObjectivesTest, TalkToFailsCleanlyWhenNobodyCanBeSpawned) {
    Make("Spawner")->AddComponent<game::HumanSpawner>();
    // The pooler has no civil pool set, so the spawner has nobody to give. The objective must fail
    // with one logged error.
    Make("Pools")->AddComponent<game::EnemyPooler>();
    auto* talk = Add<game::ObjectiveTalkTo>("Talk");
    Run(talk);
    EXPECT_EQ(talk->CurrentState(), State::Failed);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "Objective 'Talk': nobody to talk to (no person in the scene and none spawned)."}));
}

TEST_F(ObjectivesTest, CollectLaysOutFreshCopiesAndFinishesWithTheLast) {
    auto* collect = Add<game::ObjectiveCollect>("Collect");
    std::vector<game::CollectableItem*> templates;
    for (int i = 0; i < 3; ++i) {
        GameObject* item = Make("Coin " + std::to_string(i), collect->gameObject());
        item->transform()->SetPosition({static_cast<float>(i), 0, 5});
        item->SetActive(i != 1);  // an inactive template counts too
        templates.push_back(item->AddComponent<game::CollectableItem>());
    }
    Run(collect);
    ASSERT_EQ(collect->ItemsToCollect().size(), 3u);
    // The originals are hidden and only copies can be picked up, which is what lets a later run
    // lay them out again.
    for (auto* t : templates)
        EXPECT_FALSE(t->gameObject()->activeSelf());
    EXPECT_EQ(collect->ItemsToCollect()[1]->transform()->position(), Vector3(1, 0, 5));

    StepTo(Time::time() + 40.0f);  // longer than a loose pick-up lasts
    ASSERT_EQ(collect->ItemsToCollect().size(), 3u) << "the objective's copies stay until picked up";
    // Taking the front each time works because a collected copy leaves the list.
    for (int i = 0; i < 2; ++i)
        collect->ItemsToCollect().front()->Collect();
    EXPECT_EQ(collect->CurrentState(), State::Active);
    collect->ItemsToCollect().front()->Collect();
    EXPECT_EQ(collect->CurrentState(), State::Finished);
    collect->Deactivate();

    // A later run copies the templates again.
    collect->Activate(data, {});
    EXPECT_EQ(collect->ItemsToCollect().size(), 3u);
    collect->Deactivate();
    Step();
    // Three children are the three templates; a copy left behind would raise the count.
    EXPECT_EQ(collect->transform()->childCount(), 3) << "the copies are destroyed, the templates stay";
}

TEST_F(ObjectivesTest, BuyFinishesOnAPurchaseOrAnUpgrade) {
    auto* article = Make("Article")->AddComponent<uitest::TestArticle>();
    // The money covers both the purchase at 100 and the upgrade at 50, so neither step fails on
    // the price.
    article->price = 100;
    article->money = 1000;
    article->upgradePrices = {50};
    auto* buy = Add<game::ObjectiveBuy>("Buy");
    buy->itemToBuy = article;
    Run(buy);
    article->Buy();
    EXPECT_EQ(buy->CurrentState(), State::Finished);
    buy->Deactivate();
    // The article is owned from the first run, so this second run can only finish through the
    // upgrade.
    buy->Activate(data, {});
    article->Upgrade();
    EXPECT_EQ(buy->CurrentState(), State::Finished) << "an upgrade of an owned article counts";
}

TEST_F(ObjectivesTest, EarnMoneyAddsTheRewardsOfSuccessfulJobs) {
    auto* jobs = Make("Jobs")->AddComponent<game::MissionManager>();
    auto* earn = Add<game::ObjectiveEarnMoney>("Earn");
    earn->earnAmount = 500;
    Run(earn);
    // Runs one job from start to end. The reward has to be set before FinishMission, because that
    // is when the objective learns of the result.
    auto job = [jobs](int reward, bool success) {
        const int key = jobs->StartMission("job", [] {});
        jobs->SetRewards(key, reward);
        jobs->FinishMission(key, success);
    };
    // 300 counts, the failed 900 does not, so 300 of 500 is reached. The next 300 makes 600 and
    // finishes the objective, which need not be met exactly.
    job(300, true);
    job(900, false);
    EXPECT_EQ(earn->CurrentReward(), 300);
    EXPECT_EQ(earn->CurrentState(), State::Active);
    job(300, true);
    EXPECT_EQ(earn->CurrentState(), State::Finished);
    earn->Deactivate();
    EXPECT_EQ(earn->CurrentReward(), 0);

    earn->earnAmount = 0;
    earn->Activate(data, {});
    job(0, true);
    EXPECT_EQ(earn->CurrentState(), State::Finished) << "any successful job reaches 0";
}

TEST_F(ObjectivesTest, WaitFinishesNearThePlaceWhenTheTimeRunsOut) {
    struct Case {
        std::vector<float> path;  // the player's distance at each second
        State end;
    };
    // The first path strays to 15 m but is back at 3 m when the 10 s run out, so it finishes. The
    // second stays at 5 m, which is too far at that moment, and fails. The third goes to 21 m and
    // fails at once, long before the limit. Eleven entries of one second each are enough to pass
    // 10 s.
    const Case cases[] = {
        {{1, 15, 15, 3, 3, 3, 3, 3, 3, 3, 3}, State::Finished},
        {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, State::Failed},
        {{1, 21}, State::Failed},
    };
    auto* wait = Add<game::ObjectiveWait>("Wait");
    wait->timeLimit = 10.0f;
    // Built and initialized once, then activated for each case, so every case also checks that
    // Deactivate left nothing behind from the one before.
    Build();
    wait->Initialize();
    for (const Case& c : cases) {
        wait->Activate(data, {});
        for (float d : c.path) {
            MovePlayer({d, 0, 0});
            StepTo(Time::time() + 1.0f);
            // Stops at the first result, so later positions cannot affect it.
            if (wait->CurrentState() != State::Active)
                break;
        }
        EXPECT_EQ(wait->CurrentState(), c.end) << c.path.size();
        wait->Deactivate();
    }
}

TEST_F(ObjectivesTest, GoToFinishesAtItsDistance) {
    auto* go = Add<game::ObjectiveGoTo>("GoTo", {0, 0, 20});
    // 2.1 m from the place at z 20, just outside. At z 18 the distance is exactly 2 m, and that
    // already counts as arrived.
    MovePlayer({0, 0, 17.9f});
    Run(go);
    Step();
    EXPECT_EQ(go->CurrentState(), State::Active);
    MovePlayer({0, 0, 18});
    Step();
    EXPECT_EQ(go->CurrentState(), State::Finished);
}

TEST_F(ObjectivesTest, TextFinishesOnceTheGameIsNotPaused) {
    auto* text = Add<game::ObjectiveText>("Story");
    Run(text);
    // Paused before the first frame after activation, since without a pause a single frame
    // finishes the step.
    pauser->Pause();
    Step(0.02f, 5);
    EXPECT_EQ(text->CurrentState(), State::Active);
    pauser->Resume();
    Step();
    EXPECT_EQ(text->CurrentState(), State::Finished);
}

}  // namespace objectivetest
