/*
 * Lets an instance go back to its template's stack by itself: enabling it starts the countdown,
 * Update polls that, and Push puts the instance away. Register has to come first, as it supplies
 * both the stack and the holder.
 */
#include "game/ai/pools/Poolable.h"

#include "engine/data/Field.h"
#include "game/core/services/Resetor.h"

namespace game {

void Poolable::OnEnable() {
    if (autoPushTime > 0.0f)
        autoPushTimer.Run(autoPushTime);
}

void Poolable::Update() {
    if (autoPushTimer.Done()) {
        autoPushTimer.Stop();
        Push();
    }
}

void Poolable::Register(std::shared_ptr<PoolableStack> stack, engine::Transform* holder) {
    poolables = std::move(stack);
    inactiveParent = holder;
}

void Poolable::Push() {
    // Entered without a search for duplicates: an instance pushed while resting would be handed
    // out by two later pops.
    if (poolables)
        poolables->emplace_back(gameObject());
    if (inactiveParent)
        transform()->SetParent(inactiveParent.get());
}

void Poolable::UpdatePushTime(float time) {
    autoPushTime = time;
    if (time > 0.0f)
        autoPushTimer.Run(time);
}

Resetor* Poolable::GetResetor() {
    if (!resetorSearched) {
        // Remembers a failed search as well, so an object without a Resetor is searched once.
        resetorSearched = true;
        resetor = GetComponent<Resetor>();
    }
    return resetor.get();
}

void Poolable::Describe(engine::TypeBuilder<Poolable>& t) {
    engine::Field(t, "autoPushTime", &Poolable::autoPushTime);
}

}  // namespace game
