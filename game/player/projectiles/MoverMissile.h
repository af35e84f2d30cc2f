// MoverMissile: a rocket. It flies along its forward direction, turns towards a target it was given or,
// as a seeker, one it locks on to in a cone ahead after its first DurationLock updates, drops a target
// that leaves the cone, and explodes half a second before its LifeTime ends.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/weapons/WeaponBase.h"

namespace game {

class MoverMissile : public WeaponBase {
public:
    float Damping = 3.0f;
    float Speed = 80.0f;
    float SpeedMax = 80.0f;
    float SpeedMult = 1.0f;
    engine::Vector3 Noise{20.0f, 20.0f, 20.0f};
    float TargetLockDirection = 0.5f;
    int DistanceLock = 70;
    int DurationLock = 40;
    bool Seeker = false;
    float LifeTime = 5.0f;

    bool Locked() const { return locked; }

    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<MoverMissile>& t);

private:
    // Runtime state
    bool locked = false;
    int timetorock = 0;
    float timeCount = 0.0f;
    engine::Ref<engine::Rigidbody> body;
};

}  // namespace game
