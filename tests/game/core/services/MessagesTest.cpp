/*
 * Checks the message hub by what reaches a journal shared by the fixture's subscribers: a callback
 * appends its object's name and the method that ran, so one vector comparison shows who was
 * called, how often and in what order. Several tests change the subscriptions from inside a
 * callback, using the optional action that Subscriber runs while Send is still walking its list. A
 * subscriber must have its journal pointer set before the first delivery, which the fixture's Add
 * takes care of.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/services/MessageID.h"
#include "game/core/services/Messages.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using game::MessageID;
using game::Messages;

namespace coretest {

// Records its deliveries in a shared journal; optional actions run inside the callback.
class Subscriber : public MonoBehaviour {
public:
    std::vector<std::string>* journal = nullptr;
    std::function<void()> onFirst;
    void First(Object*, const MessageArg&) {
        journal->push_back(name() + ".first");
        // The journal entry is written before the action runs, so deliveries caused by a nested
        // Send appear after the call that made them.
        if (onFirst)
            onFirst();
    }
    // Runs no action; it gives an owner a second, distinguishable callback.
    void Second(Object*, const MessageArg&) { journal->push_back(name() + ".second"); }
};

class MessagesTest : public GameTest {
protected:
    Subscriber* Add(const std::string& name) {
        auto* s = Make(name)->AddComponent<Subscriber>();
        s->journal = &journal;
        return s;
    }
    // Builds a fresh Callback on every call, so Unsubscribe has to recognise a subscription by
    // comparing target and method, not by the address of a stored object.
    static Messages::Callback First(Subscriber* s) { return {s, &Subscriber::First}; }
    static Messages::Callback Second(Subscriber* s) { return {s, &Subscriber::Second}; }

    Messages hub;
    std::vector<std::string> journal;
};

TEST_F(MessagesTest, IdsAreRootsWithTheirSuffixes) {
    EXPECT_EQ(MessageID::Player::Died, "player.died");
    // No dot separates "player" from "weapon" or "vehicle", so "playervehicle.enter" is a
    // different string from "vehicle.enter" although it ends with it.
    EXPECT_EQ(MessageID::Player::WeaponChanged, "playerweapon.changed");
    EXPECT_EQ(MessageID::Player::VehicleEnter, "playervehicle.enter");
    EXPECT_EQ(MessageID::Vehicle::Enter, "vehicle.enter");
    EXPECT_EQ(MessageID::Shop::ItemBought, "shop.item.bought");
    EXPECT_EQ(MessageID::Airplane::BorderLeave, "airplane.border.leave");
    EXPECT_EQ(MessageID::Health::Dead, "health.dead");
}

TEST_F(MessagesTest, DeliversInSubscriptionOrderWithSenderAndData) {
    hub.Send("nobody", nullptr);  // no record: nothing happens
    auto* a = Add("a");
    auto* b = Add("b");
    Object* seenSender = nullptr;
    float seenData = 0.0f;
    hub.Subscribe(MessageID::Airplane::BorderLeave, b, First(b));
    // This callback writes to locals instead of the journal, which is why the journal below holds
    // b alone.
    hub.Subscribe(MessageID::Airplane::BorderLeave, a, {a, [&](Object* sender, const MessageArg& data) {
                                                            seenSender = sender;
                                                            // std::get throws unless the argument holds a float,
                                                            // so the type of the 15.0f passed to Send matters as
                                                            // well as its value.
                                                            seenData = std::get<float>(data);
                                                        }});
    hub.Send(MessageID::Airplane::BorderLeave, a, 15.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.first"}));
    EXPECT_EQ(seenSender, a);
    EXPECT_EQ(seenData, 15.0f);
}

TEST_F(MessagesTest, OneSubscriptionPerOwnerAndId) {
    auto* a = Add("a");
    hub.Subscribe(MessageID::Dog::Died, a, First(a));
    // The pair of owner and id is already taken, so this call changes nothing and First stays: the
    // Dog::Died message gives "a.first".
    hub.Subscribe(MessageID::Dog::Died, a, Second(a));
    // The same owner may use the same callback under other ids, so these two subscriptions both
    // count and give one "a.second" apiece.
    hub.Subscribe(MessageID::Player::Died, a, Second(a));
    hub.Subscribe(MessageID::Player::Respawned, a, Second(a));
    hub.Unsubscribe(MessageID::Dog::Died, a, Second(a));  // another callback: nothing removed
    hub.Send(MessageID::Dog::Died, nullptr);
    hub.Send(MessageID::Player::Died, nullptr);
    hub.Send(MessageID::Player::Respawned, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.first", "a.second", "a.second"}));
}

TEST_F(MessagesTest, SimilarIdsStaySeparate) {
    auto* a = Add("a");
    hub.Subscribe(MessageID::Player::VehicleEnter, a, First(a));
    hub.Send(MessageID::Vehicle::Enter, nullptr);
    EXPECT_TRUE(journal.empty());
}

TEST_F(MessagesTest, SubscriberLeavingDuringDeliveryDoesNotMakeOthersMiss) {
    auto* a = Add("a");
    auto* b = Add("b");
    auto* c = Add("c");
    const std::string& id = MessageID::Airplane::Enter;
    // a removes itself while the walk stands on its entry, so the step to b must not depend on the
    // entry just removed.
    a->onFirst = [&] { hub.Unsubscribe(id, a, First(a)); };
    for (Subscriber* s : {a, b, c})
        hub.Subscribe(id, s, First(s));
    hub.Send(id, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.first", "b.first", "c.first"}));

    // A later subscriber removing an earlier one: the walk still goes on with its own follower.
    journal.clear();
    // The list is now b, c, d, with a gone since the first delivery. If the walk counted by index,
    // c at 1 removing b would shift d from 2 to 1, and the next step to 2 would miss it.
    auto* d = Add("d");
    hub.Subscribe(id, d, First(d));
    c->onFirst = [&] { hub.Unsubscribe(id, b, First(b)); };
    hub.Send(id, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.first", "c.first", "d.first"}));
}

TEST_F(MessagesTest, SubscriberAddedDuringDeliveryIsCalledInIt) {
    auto* a = Add("a");
    auto* late = Add("late");
    const std::string& id = MessageID::Player::VehicleLeave;
    // The new entry lands behind a, the one being called, so the running walk still comes to it.
    a->onFirst = [&] { hub.Subscribe(id, late, First(late)); };
    hub.Subscribe(id, a, First(a));
    hub.Send(id, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.first", "late.first"}));
}

TEST_F(MessagesTest, NestedSendOfTheSameIdAndReleaseEndsDelivery) {
    auto* a = Add("a");
    auto* b = Add("b");
    const std::string& id = MessageID::Player::Died;
    int depth = 0;
    a->onFirst = [&] {
        // The post-increment lets only a's first call send again. The outer Send calls a, the
        // nested one calls a and b to its end, then the outer one goes on to b: a, a, b, b.
        if (depth++ == 0)
            hub.Send(id, nullptr);
    };
    hub.Subscribe(id, a, First(a));
    hub.Subscribe(id, b, First(b));
    hub.Send(id, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.first", "a.first", "b.first", "b.first"}));

    // The last subscriber leaving releases the record and ends the delivery.
    journal.clear();
    // Removing b and then a empties the record while the outer Send is still inside a's callback,
    // and the subscription to Dog::Died then takes that record over. The outer walk has to stop
    // here: going on would call b's new entry under the wrong id and put a second "b.second" in
    // the journal.
    a->onFirst = [&] {
        hub.Unsubscribe(id, b, First(b));
        hub.Unsubscribe(id, a, First(a));
        hub.Subscribe(MessageID::Dog::Died, b, Second(b));  // reuses the released record
    };
    // The three sends give "a.first", then "b.second", then nothing, because no subscriber is left
    // for the first id.
    hub.Send(id, nullptr);
    hub.Send(MessageID::Dog::Died, nullptr);
    hub.Send(id, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.first", "b.second"}));
}

TEST_F(MessagesTest, ReleasedRecordIsReusedEmpty) {
    auto* a = Add("a");
    auto* b = Add("b");
    hub.Subscribe(MessageID::Dog::Died, a, First(a));
    hub.Unsubscribe(MessageID::Dog::Died, a, First(a));
    // The record freed by a now serves another id. It must not keep a's old entry, which would add
    // "a.first", nor still answer to Dog::Died, which would call b twice.
    hub.Subscribe(MessageID::Player::Respawned, b, First(b));
    hub.Send(MessageID::Dog::Died, nullptr);
    hub.Send(MessageID::Player::Respawned, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.first"}));
}

// A subscriber whose owner was destroyed without unsubscribing is skipped, never called.
TEST_F(MessagesTest, DestroyedOwnerIsSkipped) {
    auto* a = Add("a");
    auto* b = Add("b");
    const std::string& id = MessageID::Dog::Died;
    hub.Subscribe(id, a, First(a));
    hub.Subscribe(id, b, First(b));
    Object::Destroy(a->gameObject());
    Step();  // destroyed and freed at the end of the frame
    hub.Send(id, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.first"}));

    // Destroyed during the delivery by an earlier subscriber.
    journal.clear();
    auto* c = Add("c");
    hub.Subscribe(id, c, First(c));
    // c is destroyed after the delivery has begun, so the check for a live owner has to be made
    // just before a callback is called, not once at the start of Send.
    b->onFirst = [&] { Object::DestroyImmediate(c->gameObject()); };
    hub.Send(id, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.first"}));
}

}  // namespace coretest
