/*
 * Strikes whatever stays in the trigger sphere, in physics steps, while the storm runs. Activation
 * only prepares it; ActivateEffect shows the effect, enables the sphere and starts the life check.
 * OnTriggerStay then deals the damage and notes living people in hasTarget, which LateUpdate reads
 * every half second to end a storm without victims. The duration is still timed by the base
 * class's Update, which is not overridden here.
 */
#include "game/player/powers/LightningStormAbility.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/health/Health.h"
#include "game/core/health/WhoIs.h"
#include "game/core/services/Tags.h"
#include "game/player/effects/HumanFireManager.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

void LightningStormAbility::Describe(engine::TypeBuilder<LightningStormAbility>& t) {
    t.Base<Ability>();
    engine::Field(t, "DamagePercent", &LightningStormAbility::DamagePercent);
    engine::Field(t, "effect", &LightningStormAbility::effect);
}

void LightningStormAbility::Awake() {
    targetDetector = GetComponent<engine::SphereCollider>();
    if (targetDetector) {
        targetDetector->SetRadius(Radius);
        targetDetector->SetEnabled(false);
    }
}

void LightningStormAbility::OnInitialized() {
    ragdollHelper = Owner() ? Owner()->GetComponent<RagdollHelper>() : nullptr;
    ShowEffect(false);
}

void LightningStormAbility::OnActivated(const engine::Vector3&) {
    ShowEffect(false);
    hasTarget = false;
    // Listens only while the storm runs; OnDeactivated removes the same handler, so repeated casts
    // do not pile up.
    if (ragdollHelper)
        ragdollHelper->OnRaggdolled.Add(this, &LightningStormAbility::OnOwnerRagdolled);
}

void LightningStormAbility::OnDeactivated() {
    ShowEffect(false);
    if (targetDetector)
        targetDetector->SetEnabled(false);
    lifeCheckTimer.Stop();
    if (ragdollHelper)
        ragdollHelper->OnRaggdolled.Remove(this, &LightningStormAbility::OnOwnerRagdolled);
}

void LightningStormAbility::OnOwnerRagdolled(bool) {
    Deactivate();
}

void LightningStormAbility::ActivateEffect() {
    // A cast animation can reach its strike after the storm has already ended, and must not switch
    // the sphere on again.
    if (!IsRunning())
        return;
    ShowEffect(true);
    lifeCheckTimer.Run(LifeCheckIntrval);
    if (targetDetector)
        targetDetector->SetEnabled(true);
}

void LightningStormAbility::ShowEffect(bool shown) {
    if (effect)
        effect->SetActive(shown);
}

void LightningStormAbility::FixedUpdate() {
    // The set is handed to WhoIs::Resolve for each collider; emptying it keeps one physics step's
    // entries out of the next.
    checkedTransforms.clear();
}

void LightningStormAbility::OnTriggerStay(engine::Collider* other) {
    if (!IsRunning() || !other || other->CompareTag(Tags::Player))
        return;
    WhoIsResult who = WhoIs::Resolve(other, WhoIs::Masks().Flamethrower(), &checkedTransforms);
    if (who.IsEmpty() || who.gameObject.get() == Owner())
        return;
    const float step = engine::Time::fixedDeltaTime();
    engine::GameObject* target = who.gameObject.get();
    if (who.Compare(WhoIs::Masks().AllRagdollableHumans())) {
        if (auto* ragdoll = target->GetComponent<RagdollHelper>())
            ragdoll->SetRagdolled(true);
        auto* health = target->GetComponent<Health>();
        if (auto* fire = target->GetComponent<HumanFireManager>()) {
            const float maxHealth = health ? health->maxHealth : 0.0f;
            // The share is scaled to one physics step: with 200 maximum health, 0.25 and a step of
            // 0.02 this passes 1, or 50 over a second.
            fire->StartElectricity(Owner(), maxHealth * DamagePercent * step);
        }
        // Only a person with health left keeps the storm going; bodies and vehicles do not set the
        // flag.
        if (health && health->GetCurrentHealthNumeric() > 0.0f)
            hasTarget = true;
        return;
    }
    if (auto* health = target->GetComponent<Health>())
        health->ApplyDamage(VehicleDamagePerSec * step, 0, Owner());
    // Whoever sits at the wheel gets heated through the car.
    auto* vehicle = target->GetComponent<VehicleComponents>();
    if (vehicle && vehicle->driver) {
        if (auto* fire = vehicle->driver->GetComponent<HumanFireManager>())
            fire->Heat(HumanHeatSpeed * step, Owner());
    }
}

void LightningStormAbility::LateUpdate() {
    // The sphere is enabled only from the strike on, so a long cast is not mistaken for a storm
    // without targets.
    if (!IsRunning() || !targetDetector || !targetDetector->enabled() || !lifeCheckTimer.Done())
        return;
    if (!hasTarget) {
        Deactivate();
        return;
    }
    lifeCheckTimer.Run(LifeCheckIntrval);
    // Each window needs a new hit: someone struck at 0.1 seconds carries the storm past the check
    // at 0.5, but with nobody struck after that it ends at the next one.
    hasTarget = false;
}

}  // namespace game
