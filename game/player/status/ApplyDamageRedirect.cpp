/*
 * Gives two routes to the target object: a cached pointer to its Health, and a message sent by
 * name.
 */
#include "game/player/status/ApplyDamageRedirect.h"

#include "engine/core/Fields.h"
#include "engine/data/Field.h"
#include "game/core/health/Health.h"
#include "game/core/services/CustomUnityExtensions.h"

namespace game {

void ApplyDamageRedirect::Describe(engine::TypeBuilder<ApplyDamageRedirect>& t) {
    engine::Field(t, "targetGO", &ApplyDamageRedirect::targetGO);
}

Health* ApplyDamageRedirect::GetHealth() {
    if (!searched) {
        // Set before the lookup, so a miss is remembered too; changing targetGO afterwards does
        // not renew the result.
        searched = true;
        health = CustomUnityExtensions::GetComponentSafe<Health>(targetGO.get());
    }
    return health.get();
}

void ApplyDamageRedirect::ApplyDamage(float damage) {
    if (targetGO)
        targetGO->SendMessage("ApplyDamage", damage, false);
}

}  // namespace game
