/*
 * Runs each hit through a chain of filters, subtracts what is left and reports the outcome by
 * events. ApplyDamage checks the number, laser immunity and the blocker, then lets armor reduce
 * the hit; Squash computes an amount and takes the same path, while Kill goes straight to OnDie.
 * Exactly 0 hit points means dead, so both death paths store that value. Queries such as Dead
 * initialise on demand, because other objects may ask before Start has run.
 */
#include "game/core/health/Health.h"

#include <algorithm>
#include <cmath>
#include "engine/data/Field.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/IDamageBlocker.h"
#include "game/player/status/Armor.h"

namespace game {

void Health::Describe(engine::TypeBuilder<Health>& t) {
    engine::Field(t, "maxHealth", &Health::maxHealth);
}

void Health::Start() {
    InitIfNeeded();
}

void Health::Init() {
    armor = GetComponent<Armor>();
    initialized = true;
    currentHealth = maxHealth;
    damageBlocker = GetComponent<IDamageBlocker>();
    // A character without a hips bone (or without an animator) is aimed at its own origin.
    auto* animator = GetComponent<engine::Animator>();
    engine::Transform* hips = animator ? animator->GetBoneTransform(engine::HumanBodyBones::Hips) : nullptr;
    targetBone = hips ? hips : transform();
}

void Health::ApplyDamage(float damage, int damageType, engine::GameObject* agressor) {
    // A NaN would stick: once subtracted, the hit points stay NaN, and since NaN <= 0 is false the
    // target could no longer die from damage.
    if (!std::isfinite(damage)) {
        engine::Debug::LogErrorFormat(
            "Damage {0} of type {1} refused on game object with name '{2}': not a finite number.", damage,
            damageType, name());
        return;
    }
    if (damageType == DamageTypes::Laser && isLaserImmunity)
        return;
    if (damageBlocker && damageBlocker->IsDamageBlocked(damage))
        return;
    InitIfNeeded();
    // A target that is already dead drops the hit here, with no OnDamage and no further OnDie.
    if (currentHealth == 0.0f)
        return;
    if (armor)
        damage = armor->AbsorbDamage(damage);
    currentHealth -= damage;
    lastDamageTime = engine::Time::time();
    if (!enabled())
        SetEnabled(true);
    OnDamage.Raise(damage, damageType, agressor);
    if (currentHealth <= 0.0f) {
        // Overkill is stored as exactly 0, the value that Dead and Heal compare with: 20 left
        // minus 50 gives -30 and ends as 0. The death type is set before OnDie so that handlers
        // can read it.
        currentHealth = 0.0f;
        deathDamageType = damageType;
        OnDie.Raise();
    }
}

void Health::Kill(int deathType) {
    InitIfNeeded();
    if (currentHealth == 0.0f)
        return;
    currentHealth = 0.0f;
    deathDamageType = deathType;
    OnDie.Raise();
}

void Health::Squash(bool isCritical, int damageType) {
    isSquashed = true;
    // Must come before the amount is computed; until Init has run, currentHealth is still 0.
    InitIfNeeded();
    const float floor = 0.4f * maxHealth;
    // With a maximum of 500 the floor is 200: a target at 350 takes 150, one at 120 takes 0. The
    // amount still passes through the filters and armor in ApplyDamage.
    const float damage = isCritical ? currentHealth : std::max(0.0f, currentHealth - floor);
    ApplyDamage(damage, damageType, nullptr);
}

void Health::Heal(float amount) {
    InitIfNeeded();
    if (currentHealth == 0.0f)
        return;
    currentHealth = std::min(maxHealth, currentHealth + amount);
}

void Health::ResetHealth(float ammount) {
    currentHealth = maxHealth * ammount;
}

void Health::ResetStates() {
    deathDamageType = 0;
    currentHealth = maxHealth;
    lastDamageTime = -1.0f;
}

bool Health::Dead() {
    InitIfNeeded();
    return currentHealth == 0.0f;
}

float Health::GetCurrentHealth() {
    InitIfNeeded();
    return currentHealth / maxHealth;
}

float Health::GetCurrentHealthNumeric() {
    InitIfNeeded();
    return currentHealth;
}

bool Health::AttackedRecently(float interval) const {
    // -1 stands for no hit so far. Without this test, at time 2 with an interval of 5, -3 < -1
    // would report an attack that did not happen.
    if (lastDamageTime == -1.0f)
        return false;
    return engine::Time::time() - interval < lastDamageTime;
}

engine::Transform* Health::GetTargetBone() {
    InitIfNeeded();
    return targetBone.get();
}

}  // namespace game
