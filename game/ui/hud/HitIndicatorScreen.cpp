/*
 * Passes damage events to a pool of child arrows and keeps those arrows turned. Awake gathers the
 * arrows and subscribes to the player's health and to the mech driver's run and stop events, which
 * in turn attach and detach the mech's health on the same OnDamage handler. OnDamage gives an
 * arrow the aggressor's transform, and Update reads it every frame until the arrow's fade ends and
 * clears it. OnDestroy removes the subscriptions, since their sources can outlive this screen.
 */
#include "game/ui/hud/HitIndicatorScreen.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/core/health/Health.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/character/PlayerModel.h"
#include "game/vehicles/drivers/MechDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

void HitIndicatorScreen::Awake() {
    PlayerModel* player = ServiceLocator::GetPlayerModel();
    for (HitIndicator* indicator : GetComponentsInChildren<HitIndicator>(true)) {
        indicators.emplace_back(indicator);
        // A hidden arrow counts as free, so the whole pool starts out available.
        indicator->gameObject()->SetActive(false);
    }
    if (player) {
        playerHealth = player->Health();
        if (engine::GameObject* playerObject = player->GameObject())
            mechDriver = playerObject->GetComponentInChildren<MechDriver>(true);
    }
    if (playerHealth)
        playerHealth->OnDamage.Add(this, &HitIndicatorScreen::OnDamage);
    if (mechDriver) {
        mechDriver->AfterRun.Add(this, &HitIndicatorScreen::OnMechRun);
        mechDriver->AfterStop.Add(this, &HitIndicatorScreen::OnMechStop);
    }
}

void HitIndicatorScreen::Update() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !playerHealth)
        return;
    const engine::Vector3 look = camera->transform()->forward();
    // Bearings start from the object with the player's health, also for hits that the mech takes.
    const engine::Vector3 p = playerHealth->transform()->position();
    for (const auto& indicator : indicators) {
        if (!indicator || !indicator->Target())
            continue;
        const float a = Bearing(look, p, indicator->Target()->position());
        // The bearing is negated for the turn about the screen's z axis: a bearing of 90 gives a
        // rotation of -90.
        indicator->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, -a));
    }
}

void HitIndicatorScreen::OnDestroy() {
    if (playerHealth)
        playerHealth->OnDamage.Remove(this, &HitIndicatorScreen::OnDamage);
    if (vehicleHealth)
        vehicleHealth->OnDamage.Remove(this, &HitIndicatorScreen::OnDamage);
    if (mechDriver) {
        mechDriver->AfterRun.Remove(this, &HitIndicatorScreen::OnMechRun);
        mechDriver->AfterStop.Remove(this, &HitIndicatorScreen::OnMechStop);
    }
}

float HitIndicatorScreen::Bearing(const engine::Vector3& look, const engine::Vector3& from,
                                  const engine::Vector3& to) {
    // With look (0, 0, 1) and an offset of (5, 3, 0), the angle is taken between (0, 0, 1) and (5,
    // 0, 0), so it measures 90 degrees whatever the height difference.
    const engine::Vector3 d = to - from;
    return engine::Vector3::SignedAngle(engine::Vector3(look.x, 0.0f, look.z),
                                        engine::Vector3(d.x, 0.0f, d.z), engine::Vector3::up);
}

void HitIndicatorScreen::OnDamage(float, int, engine::GameObject* aggressor) {
    // Damage without a living source has no direction to show.
    if (!engine::IsAlive(aggressor))
        return;
    engine::Transform* source = aggressor->transform();
    HitIndicator* chosen = nullptr;
    HitIndicator* firstFree = nullptr;
    for (const auto& indicator : indicators) {
        if (!indicator)
            continue;
        // The search goes on past free arrows until a match turns up, so a repeated hit renews the
        // aggressor's own arrow instead of taking a second one.
        if (indicator->Target() == source) {
            chosen = indicator.get();
            break;
        }
        if (!firstFree && indicator->IsReady())
            firstFree = indicator.get();
    }
    if (!chosen)
        chosen = firstFree;
    // When other aggressors hold all the arrows, the hit shows none.
    if (chosen)
        chosen->Show(source);
}

void HitIndicatorScreen::OnMechRun() {
    VehicleComponents* vehicle = mechDriver ? mechDriver->Vehicle() : nullptr;
    if (!vehicle || !vehicle->health)
        return;
    // The earlier health is released first, so a second run event without a stop between leaves no
    // handler on the old mech and no double one on the same mech.
    if (vehicleHealth)
        vehicleHealth->OnDamage.Remove(this, &HitIndicatorScreen::OnDamage);
    vehicleHealth = vehicle->health.get();
    vehicleHealth->OnDamage.Add(this, &HitIndicatorScreen::OnDamage);
}

void HitIndicatorScreen::OnMechStop() {
    if (!vehicleHealth)
        return;
    // Without this, a mech the player has left would still raise arrows when damaged.
    vehicleHealth->OnDamage.Remove(this, &HitIndicatorScreen::OnDamage);
    vehicleHealth = nullptr;
}

}  // namespace game
