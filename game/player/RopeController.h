// RopeController: swinging on the rope. So far only what the player's controller and the character modes
// call; the rope comes with the rope module, until then it never starts.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/RaycastHit.h"
#include "game/player/ICharacterModule.h"

namespace game {

// What a rope step reports: the hook reached its target, and where it hit.
struct RopeControlResult {
    bool targetReached = false;
    engine::RaycastHit hit;
};

class RopeController : public engine::MonoBehaviour, public ICharacterModule {
public:
    void Run() override {}
    bool Running() override { return false; }
    void Stop() override {}
    // Starts the rope towards the crosshair's hit.
    virtual void Run(const engine::RaycastHit& hit) { (void)hit; }
    // The crosshair hits something within reach; its hit goes to hit.
    virtual bool TryFindTargetPosition(engine::RaycastHit& hit) {
        (void)hit;
        return false;
    }
    // The frame's rope button; climbEnabled: a climb may take over where the rope lands.
    // The rope is turning the body (after it started or ended); the climb holds still meanwhile.
    virtual bool FixingRotation() const { return false; }
    virtual RopeControlResult Control(bool ropeDown, bool climbEnabled) {
        (void)ropeDown;
        (void)climbEnabled;
        return {};
    }
};

}  // namespace game
