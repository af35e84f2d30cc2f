// WeaponBase: what a launcher shares with the projectiles it fires: who fired, a locked target for homing,
// the tags that count as targets and the tags never damaged.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class WeaponBase : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> Owner;
    engine::Ref<engine::GameObject> Target;
    std::vector<std::string> TargetTag{"Enemy"};
    std::vector<std::string> IgnoreTag;
    // Projectiles are pushed by force and keep the owner's velocity.
    bool RigidbodyProjectile = false;
    // A part (a minigun's barrel) spun after each shot, degrees per second about each axis.
    engine::Vector3 TorqueSpeedAxis;
    engine::Ref<engine::GameObject> TorqueObject;

    // False when the object's tag is one of IgnoreTag.
    bool DoDamageCheck(const engine::GameObject* gob) const;

    static void Describe(engine::TypeBuilder<WeaponBase>& t);
};

}  // namespace game
