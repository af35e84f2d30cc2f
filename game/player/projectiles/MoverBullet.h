// MoverBullet: a projectile that flies straight along its forward direction, speeding up to SpeedMax,
// and ends after Lifetime seconds.
#pragma once

#include "engine/physics/Rigidbody.h"
#include "game/player/weapons/WeaponBase.h"

namespace game {

class MoverBullet : public WeaponBase {
public:
    int Lifetime = 5;
    float Speed = 80.0f;
    float SpeedMax = 80.0f;
    float SpeedMult = 1.0f;

    void Start() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<MoverBullet>& t);

private:
    // Runtime state
    engine::Ref<engine::Rigidbody> body;
};

// A pooled projectile returns to its pool after the time; another one is destroyed.
void EndProjectileAfter(engine::GameObject* projectile, float seconds);

}  // namespace game
