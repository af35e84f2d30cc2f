/*
 * Exposes a throwable's gun type and icon so that data files can set them.
 */
#include "game/player/weapons/WeaponInfo.h"

#include "engine/data/Field.h"

namespace game {

void WeaponInfo::Describe(engine::TypeBuilder<WeaponInfo>& t) {
    engine::Field(t, "gunType", &WeaponInfo::gunType);
    engine::Field(t, "icon", &WeaponInfo::icon);
}

}  // namespace game
