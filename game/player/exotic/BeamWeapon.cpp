/*
 * Runs the beam on a short hold timer that each Shoot call refills. The first call switches on the
 * beam and its sounds, further calls only extend the time, and Update counts down and switches
 * everything off.
 */
#include "game/player/exotic/BeamWeapon.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"

namespace game {

void BeamWeapon::Describe(engine::TypeBuilder<BeamWeapon>& t) {
    engine::Field(t, "gunName", &BeamWeapon::gunName);
    engine::Field(t, "commonAmmoReserves", &BeamWeapon::commonAmmoReserves);
    engine::Field(t, "ActivatedSound", &BeamWeapon::ActivatedSound);
    engine::Field(t, "DeactivatedSound", &BeamWeapon::DeactivatedSound);
    engine::Field(t, "leftHandPosition", &BeamWeapon::leftHandPosition);
    engine::Field(t, "beam", &BeamWeapon::beam);
    engine::Field(t, "range", &BeamWeapon::range);
    engine::Field(t, "ammo", &BeamWeapon::ammo);
    engine::Field(t, "ammoReserves", &BeamWeapon::ammoReserves);
    engine::Field(t, "owner", &BeamWeapon::owner);
}

void BeamWeapon::Awake() {
    audioSource = GetComponent<engine::AudioSource>();
    if (beam)
        beam->SetActive(false);
}

void BeamWeapon::FocusMissileOuterTo(const engine::Vector3& target) {
    transform()->LookAt(target);
}

engine::Transform* BeamWeapon::GetLeftHandPosition() {
    // Falls back to the weapon's own transform, so callers get a usable position without the field
    // set.
    return leftHandPosition ? leftHandPosition.get() : transform();
}

void BeamWeapon::Shoot() {
    // Refilled before the early return; otherwise a held beam would go out 0.1 seconds after the
    // first call.
    timer = HoldTime;
    if (isActive)
        return;
    if (beam)
        beam->SetActive(true);
    if (audioSource) {
        if (ActivatedSound)
            audioSource->PlayOneShot(ActivatedSound);
        audioSource->Play();
    }
    isActive = true;
}

void BeamWeapon::Update() {
    // An idle weapon leaves here, so the switch-off below runs once per activation.
    if (timer <= 0.0f)
        return;
    timer -= engine::Time::deltaTime();
    if (timer > 0.0f)
        return;
    if (beam)
        beam->SetActive(false);
    if (audioSource) {
        // Stopped first, so that this ends the running sound and not the closing one.
        audioSource->Stop();
        if (DeactivatedSound)
            audioSource->PlayOneShot(DeactivatedSound);
    }
    isActive = false;
}

}  // namespace game
