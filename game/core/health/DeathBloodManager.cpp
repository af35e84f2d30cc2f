/*
 * Switches a blood object on at death and off again when a timer runs out. The component stays
 * disabled while idle, so Update has work only after OnDie has started the timer and enabled it;
 * expiry and ResetStates both lead back to the idle state.
 */
#include "game/core/health/DeathBloodManager.h"

#include "engine/data/Field.h"
#include "game/core/health/Health.h"

namespace game {

namespace {
constexpr float kBloodDuration = 3.0f;
}

void DeathBloodManager::Describe(engine::TypeBuilder<DeathBloodManager>& t) {
    engine::Field(t, "bloodObject", &DeathBloodManager::bloodObject);
}

void DeathBloodManager::Awake() {
    health = GetComponent<Health>();
    // The subscription must last while the component is disabled, since the death is what enables
    // it; OnDestroy removes it again.
    if (health)
        health->OnDie.Add(this, &DeathBloodManager::OnDie);
    hideBloodTimer.Stop();
    SetEnabled(false);
    SetBloodVisible(false);
}

void DeathBloodManager::OnDie() {
    hideBloodTimer.Run(kBloodDuration);
    SetEnabled(true);
    SetBloodVisible(true);
}

void DeathBloodManager::Update() {
    if (hideBloodTimer.InProgress())
        return;
    hideBloodTimer.Stop();
    SetEnabled(false);
    SetBloodVisible(false);
}

void DeathBloodManager::ResetStates() {
    hideBloodTimer.Stop();
    SetEnabled(false);
    SetBloodVisible(false);
}

void DeathBloodManager::OnDestroy() {
    if (health)
        health->OnDie.Remove(this, &DeathBloodManager::OnDie);
}

void DeathBloodManager::SetBloodVisible(bool visible) {
    if (bloodObject)
        bloodObject->SetActive(visible);
}

}  // namespace game
