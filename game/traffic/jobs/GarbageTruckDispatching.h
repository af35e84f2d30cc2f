// GarbageTruckDispatching: the player's garbage-truck job. Stand-in: it only takes note that the job
// failed; the job itself comes with the car jobs.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class GarbageTruckDispatching : public engine::MonoBehaviour {
public:
    virtual void MissionFailed() { failed = true; }
    bool Failed() const { return failed; }

    static void Describe(engine::TypeBuilder<GarbageTruckDispatching>&) {}

private:
    // Runtime state
    bool failed = false;
};

}  // namespace game
