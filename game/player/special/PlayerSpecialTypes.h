// Registers the special weapons: the flamethrower, the beam, the destroyer and the sound-only gun.
#pragma once

namespace game {

void RegisterPlayerSpecialTypes();

}  // namespace game
