// PlayerRespawner: brings the player back at the hospital or the police station. So far only the event
// the camera anchor listens to; the respawn itself comes with the respawner.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/services/Event.h"

namespace game {

class PlayerRespawner : public engine::MonoBehaviour {
public:
    // Raised after the player has been respawned.
    Event<> AfterRespawn;
};

}  // namespace game
