/*
 * Start settles once whose beam this is, and OnTriggerStay then sorts each collider through a
 * fixed chain: player, enemy, impact layer, lamp, vehicle. The first branch that applies ends the
 * call. The damage calls pass no attacker.
 */
#include "game/player/powers/laser.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/services/Layers.h"
#include "game/core/services/Tags.h"
#include "game/player/motor/PlayerController.h"
#include "game/player/status/ApplyDamageRedirect.h"
#include "game/vehicles/props/BreakableItemInstantiate.h"

namespace game {

namespace {
// These amounts are per OnTriggerStay call, not per second: ten calls on an enemy deal 300.
constexpr float PlayerDamage = 5.0f;
constexpr float EnemyDamage = 30.0f;
constexpr float HeavyDamage = 70.0f;
constexpr float VehiclePush = 250.0f;
}  // namespace

void laser::Describe(engine::TypeBuilder<laser>&) {}

void laser::Start() {
    // A beam without a PlayerController above it counts as an enemy's. Moving it under another
    // parent later does not change the answer.
    isEnemyOwner = GetComponentInParent<PlayerController>(true) == nullptr;
}

void laser::OnTriggerStay(engine::Collider* other) {
    if (!other)
        return;
    engine::GameObject* target = other->gameObject();
    // The return stands outside the owner test, so a player's own beam skips the player instead of
    // trying the later branches.
    if (other->CompareTag(Tags::Player)) {
        if (isEnemyOwner)
            if (auto* health = other->GetComponentInParent<Health>())
                health->ApplyDamage(PlayerDamage, DamageTypes::Laser, nullptr);
        return;
    }
    if (other->CompareTag(Tags::Enemy)) {
        if (auto* health = other->GetComponentInParent<Health>())
            health->ApplyDamage(EnemyDamage, DamageTypes::Laser, nullptr);
        return;
    }
    // An impact-layer object without a redirect goes on to the lamp and vehicle tests; one with a
    // redirect ends here even if it gives no Health.
    if (target->layer() == Layers::Impact) {
        if (auto* redirect = other->GetComponent<ApplyDamageRedirect>()) {
            if (Health* health = redirect->GetHealth())
                health->ApplyDamage(HeavyDamage, DamageTypes::Laser, nullptr);
            return;
        }
    }
    if (other->CompareTag(Tags::Lamp)) {
        if (auto* lamp = other->GetComponent<BreakableItemInstantiate>()) {
            BreableItem = lamp;
            lamp->OnLaserDamage();
        }
        return;
    }
    if (other->CompareTag(Tags::Vehicle)) {
        auto* health = other->GetComponentInParent<Health>();
        if (!health) {
            engine::Debug::LogError("laser: the vehicle '" + target->name() + "' has no Health.");
            return;
        }
        health->ApplyDamage(HeavyDamage, DamageTypes::Laser, nullptr);
        // Drawn anew on each call, so a vehicle held in the beam is pushed only on some steps.
        if (engine::Random::Range(0, 2) == 0)
            target->SendMessage("AddForceVehicle", VehiclePush, false);
    }
}

}  // namespace game
