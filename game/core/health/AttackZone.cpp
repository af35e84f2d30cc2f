/*
 * Chooses the Health that a fighter's blows land on. OnTriggerStay filters each overlapping
 * collider by tag, resolves it to a living Health and measures it against the target already
 * marked in targetTrigger; the winner is stored in both targetHealth and the monitor. TargetHealth
 * gives the stored target out only while the monitor still reports a trigger, so an old target
 * drops out once marking stops.
 */
#include "game/core/health/AttackZone.h"

#include "engine/core/Fields.h"
#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "game/core/health/Health.h"
#include "game/core/services/Vector3Extensions.h"
#include "game/player/status/ApplyDamageRedirect.h"

namespace game {

namespace {
constexpr float kNestedCheckDelay = 3.0f;
}

void AttackZone::Describe(engine::TypeBuilder<AttackZone>& t) {
    engine::Field(t, "targetTags", &AttackZone::targetTags);
    t.Method("DeactivateIfNested", &AttackZone::DeactivateIfNested);
}

void AttackZone::Start() {
    Invoke("DeactivateIfNested", kNestedCheckDelay);
}

void AttackZone::DeactivateIfNested() {
    engine::Transform* parent = transform()->parent();
    // Directly under the root there is no grandparent and the zone stays on; in a chain root, arm,
    // zone the arm has a parent, so the zone goes off.
    if (parent && parent->parent())
        gameObject()->SetActive(false);
}

void AttackZone::FixedUpdate() {
    targetTrigger.FixedUpdate();
}

Health* AttackZone::TargetHealth() const {
    return IsIn() ? targetHealth.get() : nullptr;
}

Health* AttackZone::GetOtherHealth(const engine::Collider* collider) {
    if (!engine::IsAlive(collider))
        return nullptr;
    // A Health on the collider's own object wins over a redirect.
    if (auto* health = collider->GetComponent<Health>())
        return health;
    if (auto* redirect = collider->GetComponent<ApplyDamageRedirect>())
        return redirect->GetHealth();
    return nullptr;
}

void AttackZone::OnTriggerStay(engine::Collider* other) {
    if (!engine::IsAlive(other))
        return;
    const engine::Vector3 zone = Vector3Extensions::RemoveVertical(transform()->position());
    engine::Component* marked = targetTrigger.GetMarketTrigger();
    for (const std::string& tag : targetTags) {
        if (!other->CompareTag(tag))
            continue;
        Health* health = GetOtherHealth(other);
        // Returning rather than trying the next tag loses nothing: the lookup does not depend on
        // the tag, so another match would find the same Health.
        if (!health || health->Dead())
            return;
        if (marked) {
            const float markedDistance = engine::Vector3::Distance(
                zone, Vector3Extensions::RemoveVertical(marked->transform()->position()));
            const float distance = engine::Vector3::Distance(
                zone, Vector3Extensions::RemoveVertical(health->transform()->position()));
            // The strict comparison lets the marked target, at equal distance to itself, mark
            // itself again and so keep the trigger alive. With the marked target at 2 and another
            // at 3, the other is dropped.
            if (markedDistance < distance)
                return;
        }
        targetHealth = health;
        targetTrigger.MarkTrigger(health);
        return;
    }
}

}  // namespace game
