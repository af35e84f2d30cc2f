// PlayerGarbageTruckControl: the player's five garbage-truck buttons. While he drives, each held button
// works the truck's machine in every physics step; raising the body starts once per press, since the
// machine would restart its sequence on every call. The HUD asks it which buttons to show.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class GarbageTruckManager;
class VehicleModesHandler;

class PlayerGarbageTruckControl : public engine::MonoBehaviour {
public:
    virtual bool CanLift() const;
    virtual bool CanPitchforkUp() const;
    virtual bool CanPitchforkDown() const;
    virtual bool CanDumpStart() const;
    virtual bool CanDumpEnd() const;

    void Awake() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<PlayerGarbageTruckControl>&) {}

private:
    // Runtime state
    engine::Ref<VehicleModesHandler> vehicleModesHandler;
    engine::Ref<GarbageTruckManager> garbageTruckManager;
    bool dumpStartHeld = false;
};

}  // namespace game
