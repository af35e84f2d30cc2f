// Messages: the scene's string-keyed publish and subscribe hub. Callbacks run at once on the sender's
// stack, in subscription order; a callback may subscribe, unsubscribe and send again. Records are pooled,
// so that after warm-up subscribing and unsubscribing allocate nothing.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/services/Delegate.h"

namespace game {

class Messages {
public:
    // (sender, data)
    using Callback = Delegate<engine::Object*, const engine::MessageArg&>;

    Messages();
    ~Messages();
    Messages(const Messages&) = delete;
    Messages& operator=(const Messages&) = delete;

    // An owner subscribes at most once per id; a second subscription by it is ignored.
    void Subscribe(const std::string& messageID, engine::Object* owner, Callback callback);
    // Removes the owner's subscription when its callback equals the given one.
    void Unsubscribe(const std::string& messageID, engine::Object* subscriber, const Callback& callback);
    // Calls every subscriber of the id; those whose owner has been destroyed are skipped.
    void Send(const std::string& messageID, engine::Object* sender, const engine::MessageArg& param = {});

private:
    struct Subscriber {
        engine::Ref<engine::Object> Owner;
        Messages::Callback Callback;
    };
    // A running delivery's position in a record's list, moved back when an earlier subscriber leaves.
    struct Delivery {
        std::ptrdiff_t position = 0;
        bool ended = false;
    };
    struct Message {
        std::string ID;
        std::vector<std::unique_ptr<Subscriber>> Subscribers;
        std::vector<Delivery*> deliveries;
    };

    Message* FindMessage(const std::string& messageID) const;
    void RemoveSubscriber(Message& message, size_t index);
    void ReturnToCache(std::unique_ptr<Subscriber> subscriber);
    void Release(Message& message);

    std::vector<std::unique_ptr<Message>> messages;
    std::vector<std::unique_ptr<Message>> messageCache;
    std::vector<std::unique_ptr<Subscriber>> subscriberCache;
};

}  // namespace game
