// MagicShield: the player's power owner. So far only what the player's controller and melee ask; the
// shield, the storm and the wave come with the powers.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class MagicShield : public engine::MonoBehaviour {
public:
    // The shield is up (the inventory puts the gun away meanwhile).
    virtual bool Activated() { return false; }
    // The lightning storm runs and holds the player still: movement, attack, kick, magic and fly input
    // are ignored.
    virtual bool IsMovementBlocked() { return false; }
    // The shield keeps melee strikes from injuring the character now.
    virtual bool IsInjuryBlockRequest() { return false; }
    // The magic attacks that melee hands over: the lightning storm and the shock wave.
    virtual void ActivateLightningStorm() {}
    virtual void ActivateShockWave() {}
    // The shield's defence runs: armor lets no damage through.
    virtual bool DefenseRunning() { return false; }
};

}  // namespace game
