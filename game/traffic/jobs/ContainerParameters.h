// ContainerParameters: a garbage dumpster. Stand-in: it only takes note that the vehicle carrying it was
// destroyed; leaving the lift and turning into its wreck come with the car jobs.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ContainerParameters : public engine::MonoBehaviour {
public:
    virtual void OnDestroyDumper() { dumperDestroyed = true; }
    bool DumperDestroyed() const { return dumperDestroyed; }

    static void Describe(engine::TypeBuilder<ContainerParameters>&) {}

private:
    // Runtime state
    bool dumperDestroyed = false;
};

}  // namespace game
