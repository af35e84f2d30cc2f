// PlayerGarbageTruckControl: the player's control of a garbage truck. Stand-in: the queries the player
// monitor and the HUD ask answer false; the lift, pitchfork and dump come with the car jobs.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class PlayerGarbageTruckControl : public engine::MonoBehaviour {
public:
    virtual bool CanLift() const { return false; }
    virtual bool CanPitchforkUp() const { return false; }
    virtual bool CanPitchforkDown() const { return false; }
    virtual bool CanDumpStart() const { return false; }
    virtual bool CanDumpEnd() const { return false; }

    static void Describe(engine::TypeBuilder<PlayerGarbageTruckControl>&) {}
};

}  // namespace game
