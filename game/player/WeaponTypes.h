// Registers the types of the guns, their projectiles and pick-ups, and the shooting and aiming modules.
#pragma once

namespace game {

void RegisterWeaponTypes();

}  // namespace game
