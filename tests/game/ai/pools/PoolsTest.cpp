/*
 * Checks two kinds of pool that lend out objects and take them back: human pools filled in advance
 * behind one EnemyPooler, and a SmartPooler that creates effect instances from a template when
 * none is resting. In both, a resting object hangs under an inactive holder, and popping detaches
 * it, which makes it active, and resets its state. Pushing does not reset human state, so whatever
 * an object picked up in use stays until its next pop. The Counter components make this visible:
 * they hold a value to dirty and count the resets that reach them.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/ai/pools/EnemyPooler.h"
#include "game/ai/pools/HumanPooler.h"
#include "game/ai/pools/Poolable.h"
#include "game/ai/pools/SmartPooler.h"
#include "game/core/services/IResetable.h"
#include "game/core/services/Resetor.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using game::EnemyType;
using game::Resetor;

namespace aitest {

// A component with state that a reset clears; counts its resets.
class Counter : public MonoBehaviour, public game::IResetable {
public:
    // A test sets this to stand for state left over from use; a value of 0 after a pop shows that
    // the reset reached it.
    int value = 0;
    int resets = 0;
    void ResetStates() override {
        value = 0;
        ++resets;
    }
};

// Three pools under one service: two civilians, one policeman, one rescuer, built as a scene load builds
// them. Each human has a stateful component on its root and an inactive one on a child.
class PoolsTest : public coretest::GameTest {
protected:
    PoolsTest() {
        // The poolers are added before their humans exist, and the EnemyPooler before its pools
        // are assigned. Building everything between these two calls lets start-up find the
        // finished hierarchy.
        runtime.BeginConstruction();
        civil = MakePool("Civil", 2);
        police = MakePool("Police", 1);
        rescuer = MakePool("Rescuer", 1);
        enemies = Make("EnemyPooler")->AddComponent<game::EnemyPooler>();
        enemies->civilPooler = civil;
        enemies->policePooler = police;
        enemies->rescuerPooler = rescuer;
        runtime.EndConstruction();
    }

    game::HumanPooler* MakePool(const std::string& name, int humans) {
        GameObject* pool = Make(name);
        auto* pooler = pool->AddComponent<game::HumanPooler>();
        for (int i = 0; i < humans; ++i) {
            GameObject* human = Make(name + "Human" + std::to_string(i), pool);
            // The Resetor on the root is the handle by which the pools hand a human out and take
            // it back.
            human->AddComponent<Resetor>();
            human->AddComponent<Counter>();
            GameObject* part = Make("part", human);
            part->AddComponent<Counter>();
            // The part is inactive so that a reset which skips inactive children would be caught.
            part->SetActive(false);
        }
        return pooler;
    }

    game::HumanPooler *civil, *police, *rescuer;
    game::EnemyPooler* enemies;
};

TEST_F(PoolsTest, HumansRestHiddenAndComeOutActiveLooseAndReset) {
    // AllItems lists the pool's own humans; Count is the number resting now, and falls to 1 after
    // the pop below.
    EXPECT_EQ(civil->AllItems().size(), 2u);
    EXPECT_EQ(civil->Count(), 2);
    Transform* holder = civil->ParentForUnused();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->name(), "PooledItems");
    EXPECT_FALSE(holder->gameObject()->activeSelf());
    for (const auto& human : civil->AllItems()) {
        EXPECT_EQ(human->transform()->parent(), holder);
        // A resting human keeps its own active flag and is hidden by the inactive holder alone, so
        // changing its parent is enough to hide or show it.
        EXPECT_TRUE(human->gameObject()->activeSelf());
        EXPECT_FALSE(human->gameObject()->activeInHierarchy());
    }

    Resetor* human = enemies->Pop(EnemyType::Civil);
    ASSERT_NE(human, nullptr);
    EXPECT_EQ(human->transform()->parent(), nullptr);
    EXPECT_TRUE(human->gameObject()->activeInHierarchy());
    EXPECT_EQ(civil->Count(), 1);
    // Passing true includes the inactive part, so both counters are checked.
    for (Counter* c : human->GetComponentsInChildren<Counter>(true))
        EXPECT_EQ(c->resets, 1);

    // Dirty it, return it (no reset on the way in), take it again (reset on the way out).
    auto* counter = human->GetComponent<Counter>();
    counter->value = 7;
    enemies->Push(human);
    EXPECT_EQ(counter->value, 7);
    EXPECT_EQ(human->transform()->parent(), holder);
    EXPECT_EQ(civil->Count(), 2);
    Resetor* second = enemies->Pop(EnemyType::Civil);
    Resetor* third = enemies->Pop(EnemyType::Civil);
    // Which of the two resting civilians comes out first is left open, so both are popped and the
    // human is looked for among them.
    EXPECT_EQ(std::set<Resetor*>({second, third}).count(human), 1u);
    EXPECT_EQ(counter->value, 0);
    // Two resets for two pops; the push in between added none.
    EXPECT_EQ(counter->resets, 2);
}

TEST_F(PoolsTest, EmptyPoolGivesNothingAndDoublePushRestsOnce) {
    Resetor* cop = enemies->Pop(EnemyType::Police);
    ASSERT_NE(cop, nullptr);
    EXPECT_TRUE(police->IsEmpty());
    EXPECT_EQ(enemies->Pop(EnemyType::Police), nullptr);
    EXPECT_EQ(police->Count(), 0);

    enemies->Push(cop);
    // A second push of a resting human must change nothing. If it were stored twice, two later
    // pops would hand the same policeman to two users.
    enemies->Push(cop);
    EXPECT_EQ(police->Count(), 1);
    EXPECT_EQ(enemies->Pop(EnemyType::Police), cop);
    EXPECT_EQ(enemies->Pop(EnemyType::Police), nullptr);
}

TEST_F(PoolsTest, PushGoesToTheOwningPoolAndStrangersToTheCivilPool) {
    Resetor* medic = enemies->Pop(EnemyType::Rescuer);
    // Push is given no type: the pool that owns the human is found from the human itself.
    enemies->Push(medic);
    EXPECT_EQ(rescuer->Count(), 1);
    EXPECT_EQ(civil->Count(), 2);

    GameObject* stranger = Make("stranger");
    auto* resetor = stranger->AddComponent<Resetor>();
    enemies->Push(resetor);
    EXPECT_EQ(civil->Count(), 3);
    // The civil pool lends the stranger out from now on without owning it: it raises Count, but
    // OwningItem stays false.
    EXPECT_FALSE(civil->OwningItem(resetor));
    std::set<Resetor*> popped;
    // Popping until null empties the pool, and the set would swallow a human handed out twice, so
    // a size of 3 means three different ones.
    while (Resetor* r = enemies->Pop(EnemyType::Civil))
        popped.insert(r);
    EXPECT_EQ(popped.size(), 3u);
    EXPECT_EQ(popped.count(resetor), 1u);
}

TEST_F(PoolsTest, UnsupportedTypeIsLoggedAndGivesNothing) {
    // A value outside the supported types gives null and an error naming the number, so callers
    // must check the result.
    EXPECT_EQ(enemies->Pop(static_cast<EnemyType>(5)), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Not Supported EnemyType 5"));
}

TEST_F(PoolsTest, ReservationKeepsTheLastHumanOfItsKind) {
    // Two civilians resting: a reservation for civilians does not matter yet.
    enemies->ReserveItem(EnemyType::Civil);
    EXPECT_TRUE(enemies->HasCiviles(false));

    Resetor* taken = enemies->Pop(EnemyType::Civil);
    // One civilian is left and it is reserved. The argument says whether a reserved human counts:
    // with false the pool looks empty, with true it does not.
    EXPECT_FALSE(enemies->HasCiviles(false));
    EXPECT_TRUE(enemies->HasCiviles(true));
    EXPECT_TRUE(enemies->HasPolices(false));  // answers from the police pool alone

    // A new reservation replaces the old; clearing frees the last civilian again.
    enemies->ReserveItem(EnemyType::Police);
    EXPECT_TRUE(enemies->HasCiviles(false));
    // The police pool holds a single human, so reserving its kind takes effect at once.
    EXPECT_FALSE(enemies->HasPolices(false));
    enemies->ClearReservation();
    EXPECT_TRUE(enemies->HasPolices(false));

    // Pop ignores the reservation; an empty pool has nothing either way.
    enemies->ReserveItem(EnemyType::Civil);
    // The reservation affects the Has queries alone; a caller that wants to respect it has to ask
    // before popping.
    ASSERT_NE(enemies->Pop(EnemyType::Civil), nullptr);
    EXPECT_FALSE(enemies->HasCiviles(true));
    EXPECT_NE(taken, nullptr);
}

TEST_F(PoolsTest, GetSpawnedListsHumansLooseInTheWorldOnly) {
    Resetor* walker = enemies->Pop(EnemyType::Civil);
    Resetor* driver = enemies->Pop(EnemyType::Civil);
    GameObject* seat = Make("seat");
    // The driver is out of the pool but has a parent, as a human seated in a vehicle would, and is
    // therefore not listed.
    driver->transform()->SetParent(seat->transform());

    // The null entry shows that results are appended: the size of 2 below is this entry plus the
    // walker.
    std::vector<Resetor*> spawned{nullptr};
    civil->GetSpawned(spawned);
    ASSERT_EQ(spawned.size(), 2u);  // appended, not cleared
    EXPECT_EQ(spawned[1], walker);
}

// A template-keyed effect pool beside a template that carries state to reset.
class SmartPoolerTest : public coretest::GameTest {
protected:
    SmartPoolerTest() {
        pooler = Make("SmartPooler")->AddComponent<game::SmartPooler>();
        prefab = Make("Impact");
        prefab->AddComponent<Resetor>();
        prefab->AddComponent<Counter>();
    }

    game::SmartPooler* pooler;
    GameObject* prefab;
};

TEST_F(SmartPoolerTest, ReusesPushedInstancesPerTemplateAndGrowsToTheMostOutAtOnce) {
    game::Poolable* marker = nullptr;
    // The marker is filled in by Pop with the Poolable of the returned instance, through which the
    // instance can later be pushed.
    GameObject* first = pooler->Pop(prefab, marker, Vector3(1, 2, 3), Quaternion::identity);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(marker, nullptr);
    EXPECT_NE(first, prefab);
    // IsNew tells a freshly created instance from a reused one, which gives false further down.
    EXPECT_TRUE(marker->IsNew());
    EXPECT_EQ(first->transform()->parent(), nullptr);
    EXPECT_EQ(first->transform()->position(), Vector3(1, 2, 3));
    // A new instance is reset as well, so users find the same starting state either way.
    EXPECT_EQ(first->GetComponent<Counter>()->resets, 1);

    first->GetComponent<Counter>()->value = 4;
    // The instance returns through its own marker; the caller does not have to know the pooler.
    marker->Push();
    EXPECT_EQ(first->transform()->parent(), pooler->InactiveParent());
    EXPECT_FALSE(first->activeInHierarchy());

    GameObject* again = pooler->Pop(prefab, marker, Vector3(5, 0, 0), Quaternion::identity);
    EXPECT_EQ(again, first);
    EXPECT_FALSE(marker->IsNew());
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->transform()->position(), Vector3(5, 0, 0));
    EXPECT_EQ(again->GetComponent<Counter>()->value, 0);

    // Two out at once: a second instance; both come back last pushed first out.
    GameObject* second = pooler->Pop(prefab, marker, Vector3::zero, Quaternion::identity);
    EXPECT_NE(second, first);
    EXPECT_TRUE(marker->IsNew());
    first->GetComponent<game::Poolable>()->Push();
    second->GetComponent<game::Poolable>()->Push();
    // The second was pushed last and so comes out first.
    EXPECT_EQ(pooler->Pop(prefab, Vector3::zero, Quaternion::identity), second);
    EXPECT_EQ(pooler->Pop(prefab, Vector3::zero, Quaternion::identity), first);

    // Another template has its own stack.
    GameObject* other = Make("Explosion");
    // Both earlier instances are out again, so the stack is empty and a third has to be created.
    pooler->Pop(prefab, marker, Vector3::zero, Quaternion::identity);
    EXPECT_TRUE(marker->IsNew());
    // This template has neither a Resetor nor a Counter; popping works without them.
    pooler->Pop(other, marker, Vector3::zero, Quaternion::identity);
    EXPECT_TRUE(marker->IsNew());
    EXPECT_EQ(pooler->Pop(nullptr, marker, Vector3::zero, Quaternion::identity), nullptr);
}

TEST_F(SmartPoolerTest, AutoPushReturnsTheInstanceAfterEachPop) {
    game::Poolable* marker = nullptr;
    GameObject* instance = pooler->Pop(prefab, marker, Vector3::zero, Quaternion::identity);
    // 20 steps of 0.25 s are 5 s without a return.
    Step(0.25f, 20);  // -1: stays out until somebody pushes it
    EXPECT_EQ(instance->transform()->parent(), nullptr);

    // Setting a time while the instance is out starts the timer: after 0.75 s it is still out,
    // after 1.25 s it is back.
    marker->UpdatePushTime(1.0f);
    Step(0.25f, 3);
    EXPECT_EQ(instance->transform()->parent(), nullptr);
    Step(0.25f, 2);
    EXPECT_EQ(instance->transform()->parent(), pooler->InactiveParent());

    // The time stays with the instance, so this pop starts the timer again without another call.
    EXPECT_EQ(pooler->Pop(prefab, marker, Vector3::zero, Quaternion::identity), instance);
    Step(0.25f, 3);
    EXPECT_EQ(instance->transform()->parent(), nullptr);
    Step(0.25f, 2);
    EXPECT_EQ(instance->transform()->parent(), pooler->InactiveParent());

    // 0 disables it for later pops.
    pooler->Pop(prefab, marker, Vector3::zero, Quaternion::identity);
    // The timer started by this pop still runs out and returns the instance within 1.25 s. The 0
    // takes effect from the next pop, after which the instance stays out for the 2.5 s tested.
    marker->UpdatePushTime(0.0f);
    Step(0.25f, 3);  // the running timer is left alone
    Step(0.25f, 2);
    EXPECT_EQ(instance->transform()->parent(), pooler->InactiveParent());
    pooler->Pop(prefab, marker, Vector3::zero, Quaternion::identity);
    Step(0.25f, 10);
    EXPECT_EQ(instance->transform()->parent(), nullptr);
}

}  // namespace aitest
