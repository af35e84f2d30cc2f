/*
 * Checks what ServiceLocator remembers within a scene: services by component type, the player
 * facade and message subscriptions, together with its lookups by tag. The tests ask, change the
 * scene or its objects and ask again, comparing the returned object or the number of logged
 * errors. ReplaceActiveScene is the boundary at which earlier answers and subscriptions end. The
 * last test uses PlayerModel directly, without the locator.
 */
#include <gtest/gtest.h>

#include "game/core/health/Health.h"
#include "game/core/services/MessageID.h"
#include "game/player/character/PlayerModel.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using game::ServiceLocator;

namespace coretest {

class Service : public MonoBehaviour {};
// Shows that a lookup for a base type also accepts a component of a derived type.
class DerivedService : public Service {};

class Listener : public MonoBehaviour {
public:
    int received = 0;
    void OnMessage(Object*, const MessageArg&) { ++received; }
};

class ServiceLocatorTest : public GameTest {
protected:
    // The expected text contains the qualified type name, so renaming Service or moving it to
    // another namespace changes what is counted.
    int ServiceErrors() { return log.Count(LogType::Error, "Service 'coretest::Service' was not found."); }
};

TEST_F(ServiceLocatorTest, CachesTheFirstLookupUntilTheNextScene) {
    GameObject* first = Make("first");
    first->AddComponent<Service>();
    EXPECT_EQ(ServiceLocator::Get<Service>()->gameObject(), first);
    Make("another")->AddComponent<Service>();
    EXPECT_EQ(ServiceLocator::Get<Service>()->gameObject(), first) << "the first answer holds";

    runtime.ReplaceActiveScene("Next", 2);
    GameObject* third = Make("third");
    // The scene holds no plain Service now, so the answer must come from a fresh search that
    // accepts the derived type.
    third->AddComponent<DerivedService>();
    EXPECT_EQ(ServiceLocator::Get<Service>()->gameObject(), third);
    EXPECT_EQ(ServiceErrors(), 0);
}

// A miss (a lookup made while the scene is still being made, before the service's object exists) holds
// only until a component that could answer arrives: added, or on an object that becomes active. A service
// destroyed is looked for again.
TEST_F(ServiceLocatorTest, AMissLastsUntilAServiceArrives) {
    EXPECT_EQ(ServiceLocator::Get<Service>(), nullptr);
    // Passing false keeps the miss out of the log, so two misses in a row leave one error.
    EXPECT_EQ(ServiceLocator::Get<Service>(false), nullptr);
    EXPECT_EQ(ServiceErrors(), 1) << "logged on each call with showError";
    // A Listener cannot answer for Service, so its arrival must not turn the miss into a hit.
    Make("unrelated")->AddComponent<Listener>();
    EXPECT_EQ(ServiceLocator::Get<Service>(false), nullptr);

    GameObject* late = Make("late");
    late->AddComponent<DerivedService>();
    EXPECT_EQ(ServiceLocator::Get<Service>()->gameObject(), late);

    // The object is gone before the next line runs, so the remembered component must be checked
    // for life before it is returned.
    Object::DestroyImmediate(late);
    EXPECT_EQ(ServiceLocator::Get<Service>(false), nullptr);
    GameObject* waiting = Make("waiting");
    waiting->SetActive(false);
    // The service arrives on an inactive object and stays unfound; the later SetActive(true) is
    // what ends the miss.
    waiting->AddComponent<Service>();
    EXPECT_EQ(ServiceLocator::Get<Service>(false), nullptr) << "inactive objects are not searched";
    waiting->SetActive(true);
    EXPECT_EQ(ServiceLocator::Get<Service>()->gameObject(), waiting);
    // Still one: the later misses passed false, and the calls that would log found their service.
    EXPECT_EQ(ServiceErrors(), 1);
}

TEST_F(ServiceLocatorTest, PlainFormFindsDescribedTypes) {
    GameObject* o = Make("health");
    o->AddComponent<game::Health>();
    // With the type passed as a value the answer is the game object that carries the component,
    // not the component itself.
    EXPECT_EQ(ServiceLocator::Get(TypeOf<game::Health>()), o);
    EXPECT_EQ(ServiceLocator::Get(TypeOf<Listener>(), false), nullptr);
}

TEST_F(ServiceLocatorTest, SubscriptionsEndWithTheirScene) {
    auto* old = Make("old")->AddComponent<Listener>();
    // Keeps the listener alive through the scene change. The count staying at 1 then shows that
    // the subscription was dropped, not that the listener died.
    Object::DontDestroyOnLoad(old->gameObject());
    ServiceLocator::SubscibeMessage(game::MessageID::Player::Respawned, old, {old, &Listener::OnMessage});
    ServiceLocator::SendMessage(game::MessageID::Player::Respawned, nullptr);
    EXPECT_EQ(old->received, 1);

    runtime.ReplaceActiveScene("Next", 2);
    ServiceLocator::SendMessage(game::MessageID::Player::Respawned, nullptr);
    EXPECT_EQ(old->received, 1);
}

TEST_F(ServiceLocatorTest, TagLookups) {
    GameObject* player = Make("hero");
    // The object is named "hero", so only its tag can make the lookups below succeed.
    player->SetTag(game::Tags::Player);
    EXPECT_EQ(ServiceLocator::GetGameObject(game::Tags::Player), player);
    EXPECT_EQ(ServiceLocator::GetGameObjects(game::Tags::Player).size(), 1u);

    EXPECT_EQ(ServiceLocator::GetGameObject("NoSuchTag", false), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_EQ(ServiceLocator::GetGameObject("NoSuchTag"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Game object with tag 'NoSuchTag' was not found."));
    EXPECT_TRUE(ServiceLocator::GetGameObjects("NoSuchTag").empty());
    EXPECT_EQ(ServiceLocator::GetGameObject(game::Tags::Enemy, false), nullptr);
}

TEST_F(ServiceLocatorTest, PlayerFacadePerScene) {
    // Without a player the facade itself is still returned; only its GameObject() is null.
    game::PlayerModel* empty = ServiceLocator::GetPlayerModel();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GameObject(), nullptr);

    // The facade belongs to a scene, so the player is set up in a new one before the model is
    // asked for again.
    runtime.ReplaceActiveScene("Game", 3);
    GameObject* player = Make("hero");
    player->SetTag(game::Tags::Player);
    auto* health = player->AddComponent<game::Health>();
    game::PlayerModel* model = ServiceLocator::GetPlayerModel();
    EXPECT_EQ(model->GameObject(), player);
    EXPECT_EQ(model->Transform(), player->transform());
    EXPECT_EQ(model->Health(), health);
}

using PlayerModelTest = GameTest;

TEST_F(PlayerModelTest, SwitchReportsThePreviousPlayer) {
    game::PlayerModel model(nullptr, true);
    std::vector<GameObject*> reported;
    // Only the address of this variable is used, as the owner of the handler.
    int owner = 0;
    model.OnSwitch.Add({&owner, [&](game::PlayerModel* previous) {
                            // A null previous model and one without a game object both become
                            // nullptr in the list, so the first switch reads as "no player
                            // before".
                            reported.push_back(previous ? previous->GameObject() : nullptr);
                        }});
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    model.SetPlayer(a);
    model.SetPlayer(b);
    // SetPlayer(a) reports nullptr and SetPlayer(b) reports a: the handler is given the player
    // being replaced, not the new one.
    EXPECT_EQ(reported, (std::vector<GameObject*>{nullptr, a}));
    EXPECT_EQ(model.GameObject(), b);
}

}  // namespace coretest
