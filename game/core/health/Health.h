// Health: the hit points of every damageable thing (player, NPCs, dogs, vehicles, war machines). Armor on
// the same object absorbs part of each hit and a damage blocker may refuse it; OnDamage is raised for
// every applied hit (with the damage after armor) and OnDie once when the hit points reach exactly 0.
// Handlers run on the caller's stack and may hit the same Health again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/services/Event.h"
#include "game/core/services/IResetable.h"

namespace game {

class Armor;
class IDamageBlocker;

class Health : public engine::MonoBehaviour, public IResetable {
public:
    // (damage after armor, damage type, aggressor or nothing)
    Event<float, int, engine::GameObject*> OnDamage;
    Event<> OnDie;

    float maxHealth = 500.0f;

    void Start() override;

    // Refuses amounts that are not finite numbers with an error.
    void ApplyDamage(float damage, int damageType, engine::GameObject* agressor);
    // Death without a hit: no OnDamage, no armor, no blocker.
    void Kill(int deathDamageType);
    // A critical squash kills; otherwise it takes whatever lies above 40 percent of the maximum.
    void Squash(bool isCritical, int damageType);
    // Never above the maximum; a dead Health is not healed.
    void Heal(float amount);
    // Hit points = maxHealth * ammount, without events; revives a dead Health.
    void ResetHealth(float ammount);
    void ResetStates() override;

    bool Dead();
    // Hit points as a fraction of the maximum.
    float GetCurrentHealth();
    float GetCurrentHealthNumeric();
    bool AttackedRecently(float interval) const;
    // What aimers aim at: the hips of a humanoid, else the object's own transform.
    engine::Transform* GetTargetBone();

    int DeathDamageType() const { return deathDamageType; }
    void SetDeathDamageType(int value) { deathDamageType = value; }
    bool IsLaserImmunity() const { return isLaserImmunity; }
    void SetIsLaserImmunity(bool value) { isLaserImmunity = value; }
    bool IsSquashed() const { return isSquashed; }
    void SetIsSquashed(bool value) { isSquashed = value; }

    static void Describe(engine::TypeBuilder<Health>& t);

private:
    void InitIfNeeded() {
        if (!initialized)
            Init();
    }
    void Init();

    // Runtime state
    engine::Ref<IDamageBlocker> damageBlocker;
    engine::Ref<Armor> armor;
    engine::Ref<engine::Transform> targetBone;
    float currentHealth = 0.0f;
    float lastDamageTime = -1.0f;
    int deathDamageType = 0;
    bool isLaserImmunity = false;
    bool isSquashed = false;
    bool initialized = false;
};

}  // namespace game
