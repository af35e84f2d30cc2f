/*
 * Exercises the life of a collectable item, its Collected event, the factories that clone items
 * from templates, and the helper that makes inactive copies. Live objects are put in the active
 * scene, while the objects to be cloned are put in the runtime's template scene through the
 * fixture. The tests move the clock by hand, then read components, references that turn false once
 * their object is gone, and the captured log.
 */
#include <gtest/gtest.h>

#include "game/core/collectables/CollectableArmorFactory.h"
#include "game/core/collectables/CollectableItem.h"
#include "game/core/collectables/CollectableMoney.h"
#include "game/core/collectables/CollectableMoneyFactory.h"
#include "game/core/collectables/HealBoxFactory.h"
#include "game/core/services/InactiveInstantiate.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace coretest {

class CollectablesTest : public GameTest {
protected:
    GameObject* Template(const std::string& name) {
        return GameObject::Create(name, &runtime.templateScene());
    }
};

TEST_F(CollectablesTest, UncollectedItemGoesAwayThirtySecondsAfterItsFirstEnabling) {
    GameObject* item = Make("money");
    const Ref<GameObject> itemRef = item;
    item->AddComponent<game::CollectableItem>();
    StepTo(10.0f);
    item->SetActive(false);  // a pause in between does not restart the life
    item->SetActive(true);
    StepTo(29.75f);
    EXPECT_TRUE(static_cast<bool>(itemRef));
    // The life runs from the first enabling at 0 s, so it ends at 30 s. Had the re-enabling at 10
    // s restarted it, the item would last until 40 s and still be there at 30.25 s.
    StepTo(30.25f);
    EXPECT_FALSE(static_cast<bool>(itemRef));

    GameObject* stays = Make("quest item");
    const Ref<GameObject> staysRef = stays;
    // An autoDestroyTime of 0 means no expiry. The object is made at 30.25 s, so the check at 70 s
    // comes 39.75 s later, well past the default 30 s.
    stays->AddComponent<game::CollectableItem>()->autoDestroyTime = 0.0f;
    StepTo(70.0f);
    EXPECT_TRUE(static_cast<bool>(staysRef));
}

TEST_F(CollectablesTest, CollectPassesTheItemItself) {
    auto* item = Make("item")->AddComponent<game::CollectableItem>();
    item->Collect();  // nobody listens: nothing happens
    game::CollectableItem* got = nullptr;
    item->Collected.Add({this, [&](game::CollectableItem* i) { got = i; }});
    item->Collect();
    EXPECT_EQ(got, item);
}

TEST_F(CollectablesTest, FactoriesCopyTheirTemplates) {
    GameObject* moneyTemplate = Template("Money");
    moneyTemplate->AddComponent<game::CollectableMoney>();
    auto* factory = Make("drops")->AddComponent<game::CollectableMoneyFactory>();
    factory->moneyPrefab = moneyTemplate;
    game::CollectableMoney* money = factory->Create(250);
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->value, 250);
    EXPECT_TRUE(money->gameObject()->activeInHierarchy());

    auto* heal = Make("heal")->AddComponent<game::HealBoxFactory>();
    heal->healBoxPrefab = Template("HealBox");
    // The "(Clone)" suffix shows that Create returns a copy and not the template itself.
    EXPECT_EQ(heal->Create()->name(), "HealBox(Clone)");
}

TEST_F(CollectablesTest, MoneyTemplateWithoutMoneyIsLogged) {
    auto* factory = Make("drops")->AddComponent<game::CollectableMoneyFactory>();
    factory->moneyPrefab = Template("Rock");
    EXPECT_EQ(factory->Create(5), nullptr);
    // The message names the clone, not the template: the copy is made first and the money
    // component is looked for on it afterwards.
    EXPECT_TRUE(
        log.Contains(LogType::Error,
                     "Component 'game::CollectableMoney' not found on game object with name 'Rock(Clone)'."));
}

TEST_F(CollectablesTest, MissingTemplateIsLoggedAndGivesNothing) {
    auto* factory = Make("drops")->AddComponent<game::CollectableArmorFactory>();
    EXPECT_EQ(factory->Create(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "Template 'armorPrefab' of 'game::CollectableArmorFactory' on game object with "
                             "name 'drops' is not set."));
}

class CountsAwake : public MonoBehaviour {
public:
    int awakes = 0;
    void Awake() override { ++awakes; }
};

TEST_F(CollectablesTest, InactiveCopiesShareOneHolderAndRunNoHooks) {
    auto* maker = Make("maker")->AddComponent<game::InactiveInstantiate>();
    GameObject* tpl = Template("Npc");
    tpl->AddComponent<CountsAwake>();
    GameObject* a = maker->InstantiateInactive(tpl);
    GameObject* b = maker->InstantiateInactive(tpl);
    for (GameObject* copy : {a, b}) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform()->parent(), nullptr);
        // The components can be reached on an inactive copy, but Awake waits for the first
        // activation.
        EXPECT_EQ(copy->GetComponent<CountsAwake>()->awakes, 0);
    }
    int holders = 0;
    // The comparison adds 1 for a matching name and 0 otherwise. Two copies were made, so a count
    // of 1 means the second call reused the holder of the first.
    for (GameObject* o : runtime.activeScene().AllObjects())
        holders += o->name() == "~InactiveParent~";
    EXPECT_EQ(holders, 1);
    a->SetActive(true);
    // SetActive runs the delayed Awake before it returns, so no step is needed here.
    EXPECT_EQ(a->GetComponent<CountsAwake>()->awakes, 1);
}

}  // namespace coretest
