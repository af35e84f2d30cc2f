// PlayerMonitor: the player's status monitor. So far it owns and runs the interaction sensor; the
// questions about the player's vehicle answer false until the fire and garbage trucks come.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/gameplay/interaction/InteractiveObjectSensor.h"

namespace game {

class PlayerMonitor : public engine::MonoBehaviour {
public:
    PlayerMonitor() = default;
    // A copy owns a fresh sensor.
    PlayerMonitor(const PlayerMonitor& other) : engine::MonoBehaviour(other) {}

    InteractiveObjectSensor& interactiveObjectSensor() { return sensor; }

    // The player drives a fire truck, a garbage truck.
    virtual bool UsingFiretruck() const { return false; }
    virtual bool UsingGarbageTruck() const { return false; }
    // What the garbage truck the player drives can do now; false outside one.
    virtual bool canCollectContainer() const { return false; }
    virtual bool canPitchforkUp() const { return false; }
    virtual bool canPitchforkDown() const { return false; }
    virtual bool canStartDump() const { return false; }
    virtual bool canEndDump() const { return false; }

    void Awake() override { sensor.Initialize(); }
    void Update() override { sensor.Update(); }

private:
    // Runtime state
    InteractiveObjectSensor sensor;
};

}  // namespace game
