// MagicController: the magic attacks. So far only what the player's controller calls; the powers come with
// the abilities.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class MagicController : public engine::MonoBehaviour {
public:
    // Starts a magic attack.
    virtual void Run() {}
    // A magic attack still runs.
    virtual bool MagicRun() { return false; }
};

}  // namespace game
