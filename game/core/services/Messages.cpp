/*
 * Each id in use has one record holding its subscribers, found by a linear search. Subscribe
 * creates the record or takes one from the cache, Send walks its list, and Unsubscribe gives the
 * record back once the list is empty. Because callbacks may change the list being walked, every
 * running Send registers a Delivery from its own stack with the record, and removals correct or
 * end it through that pointer.
 */
#include "game/core/services/Messages.h"

#include <algorithm>

namespace game {

namespace {
// Starting capacities, not limits; the vectors grow past them.
constexpr size_t kInitialCapacity = 32;
constexpr size_t kSubscriberCapacity = 4;
}  // namespace

Messages::Messages() {
    messages.reserve(kInitialCapacity);
    messageCache.reserve(kInitialCapacity);
    subscriberCache.reserve(kInitialCapacity);
}

Messages::~Messages() = default;

// The returned pointer survives growth of the vector, because the records are held by unique_ptr.
Messages::Message* Messages::FindMessage(const std::string& messageID) const {
    for (const auto& m : messages)
        if (m->ID == messageID)
            return m.get();
    return nullptr;
}

void Messages::Subscribe(const std::string& messageID, engine::Object* owner, Callback callback) {
    if (!engine::IsAlive(owner) || !callback)
        return;
    Message* message = FindMessage(messageID);
    if (!message) {
        std::unique_ptr<Message> record;
        if (!messageCache.empty()) {
            record = std::move(messageCache.back());
            messageCache.pop_back();
        } else {
            record = std::make_unique<Message>();
            record->Subscribers.reserve(kSubscriberCapacity);
        }
        record->ID = messageID;
        message = record.get();
        messages.push_back(std::move(record));
    }
    auto& list = message->Subscribers;
    // Walks backwards so that removing place i does not shift the places still to be visited. It
    // stops at an existing subscription of this owner, keeping the old callback.
    for (size_t i = list.size(); i-- > 0;) {
        // Records of destroyed owners are dropped here so that the list does not grow with them.
        if (!list[i]->Owner) {
            RemoveSubscriber(*message, i);
        } else if (list[i]->Owner.get() == owner) {
            return;
        }
    }
    std::unique_ptr<Subscriber> subscriber;
    if (!subscriberCache.empty()) {
        subscriber = std::move(subscriberCache.back());
        subscriberCache.pop_back();
    } else {
        subscriber = std::make_unique<Subscriber>();
    }
    subscriber->Owner = owner;
    subscriber->Callback = std::move(callback);
    list.push_back(std::move(subscriber));
}

void Messages::Unsubscribe(const std::string& messageID, engine::Object* subscriber,
                           const Callback& callback) {
    Message* message = FindMessage(messageID);
    if (!message)
        return;
    auto& list = message->Subscribers;
    for (size_t i = list.size(); i-- > 0;) {
        const Subscriber& s = *list[i];
        if (s.Owner && s.Owner.get() == subscriber && s.Callback == callback) {
            RemoveSubscriber(*message, i);
            break;
        }
    }
    // Also ends deliveries of this id that are still running, for instance when the last
    // subscriber removes itself from its own callback.
    if (list.empty())
        Release(*message);
}

void Messages::Send(const std::string& messageID, engine::Object* sender, const engine::MessageArg& param) {
    Message* message = FindMessage(messageID);
    if (!message)
        return;
    Delivery delivery;
    message->deliveries.push_back(&delivery);
    // The ended flag is tested first, since after a release the record may already serve another
    // id. The size is read anew on each pass, so a subscriber added by a callback is still called
    // in this delivery.
    for (; !delivery.ended && delivery.position < static_cast<std::ptrdiff_t>(message->Subscribers.size());
         ++delivery.position) {
        const Subscriber& s = *message->Subscribers[static_cast<size_t>(delivery.position)];
        // Skipped records stay in the list; a later Subscribe to the same id can drop them.
        if (!s.Owner || !s.Callback.IsAlive())
            continue;
        // A copy: the callback may unsubscribe itself and its record be reused while it runs.
        const Callback callback = s.Callback;
        callback(sender, param);
    }
    // An ended delivery was already taken off the list by Release.
    if (!delivery.ended) {
        auto& d = message->deliveries;
        d.erase(std::find(d.begin(), d.end(), &delivery));
    }
}

void Messages::RemoveSubscriber(Message& message, size_t index) {
    auto& list = message.Subscribers;
    std::unique_ptr<Subscriber> removed = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    // A delivery at or past the removed place steps back so that it goes on with the follower.
    for (Delivery* d : message.deliveries)
        if (static_cast<std::ptrdiff_t>(index) <= d->position)
            --d->position;
    ReturnToCache(std::move(removed));
}

void Messages::ReturnToCache(std::unique_ptr<Subscriber> subscriber) {
    // Cleared now so that a cached record does not hold on to the old owner or callback.
    subscriber->Owner.Reset();
    subscriber->Callback = Callback();
    subscriberCache.push_back(std::move(subscriber));
}

void Messages::Release(Message& message) {
    for (Delivery* d : message.deliveries)
        d->ended = true;
    message.deliveries.clear();
    auto it =
        std::find_if(messages.begin(), messages.end(), [&](const auto& m) { return m.get() == &message; });
    // Moved out before the erase, which would otherwise destroy the record instead of leaving it
    // for the cache.
    std::unique_ptr<Message> record = std::move(*it);
    messages.erase(it);
    record->ID.clear();
    for (auto& s : record->Subscribers)
        ReturnToCache(std::move(s));
    record->Subscribers.clear();
    messageCache.push_back(std::move(record));
}

}  // namespace game
