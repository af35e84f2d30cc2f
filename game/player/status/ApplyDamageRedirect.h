// ApplyDamageRedirect: on a collider object, names the object whose Health takes the hits on it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class Health;

class ApplyDamageRedirect : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> targetGO;

    // The target's Health, looked up once (a miss is logged) and then kept.
    Health* GetHealth();
    // Sends "ApplyDamage" with the damage to the target object; no receiver is required.
    void ApplyDamage(float damage);

    static void Describe(engine::TypeBuilder<ApplyDamageRedirect>& t);

private:
    // Runtime state
    engine::Ref<Health> health;
    bool searched = false;
};

}  // namespace game
