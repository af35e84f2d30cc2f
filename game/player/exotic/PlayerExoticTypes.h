// Registers the exotic weapons: the flamethrower, the beam, the destroyer and the sound-only gun.
#pragma once

namespace game {

void RegisterPlayerExoticTypes();

}  // namespace game
