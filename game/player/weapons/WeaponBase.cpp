/*
 * Exposes the shared weapon settings to data files and filters damage by tag.
 */
#include "game/player/weapons/WeaponBase.h"

#include <algorithm>

#include "engine/data/Field.h"

namespace game {

void WeaponBase::Describe(engine::TypeBuilder<WeaponBase>& t) {
    engine::Field(t, "Owner", &WeaponBase::Owner);
    engine::Field(t, "Target", &WeaponBase::Target);
    engine::Field(t, "TargetTag", &WeaponBase::TargetTag);
    engine::Field(t, "IgnoreTag", &WeaponBase::IgnoreTag);
    engine::Field(t, "RigidbodyProjectile", &WeaponBase::RigidbodyProjectile);
    engine::Field(t, "TorqueSpeedAxis", &WeaponBase::TorqueSpeedAxis);
    engine::Field(t, "TorqueObject", &WeaponBase::TorqueObject);
}

// A null object passes, as it has no tag to ignore, and so does everything when IgnoreTag is
// empty. With IgnoreTag {"Player"}, an object tagged Player gives false.
bool WeaponBase::DoDamageCheck(const engine::GameObject* gob) const {
    return !gob || std::find(IgnoreTag.begin(), IgnoreTag.end(), gob->tag()) == IgnoreTag.end();
}

}  // namespace game
