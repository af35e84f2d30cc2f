/*
 * `Enter` latches the first stay, so the repeated callback applies `volba` once; with
 * `optimalization`, leaving clears the latch and hides the objects, so the next visit applies the
 * list again.
 */
#include "game/core/world/HideTriggers.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "game/core/services/Tags.h"

namespace game {

namespace {
bool IsPlayer(engine::Collider* other) {
    return other && other->gameObject()->CompareTag(Tags::Player);
}
}  // namespace

void HideTriggers::Start() {
    if (optimalization)
        HideAll();
}

void HideTriggers::OnTriggerStay(engine::Collider* other) {
    if (Enter || !IsPlayer(other))
        return;
    Enter = true;
    // With 3 objects and 2 entries n is 2, and the third object is left as it was.
    const size_t n = std::min(objekty.size(), volba.size());
    for (size_t i = 0; i < n; ++i)
        if (objekty[i])
            objekty[i]->SetActive(volba[i]);
    if (!optimalization)
        gameObject()->SetActive(false);
}

void HideTriggers::OnTriggerExit(engine::Collider* other) {
    if (!optimalization || !IsPlayer(other))
        return;
    Enter = false;
    HideAll();
}

void HideTriggers::HideAll() {
    for (const engine::Ref<engine::GameObject>& o : objekty)
        if (o)
            o->SetActive(false);
}

}  // namespace game
