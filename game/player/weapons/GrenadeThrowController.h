// GrenadeThrowController: throwing grenades and molotovs. So far only what the player's controller and the
// character modes call; the throw comes with the grenades, until then it never starts.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/player/motor/ICharacterModule.h"
#include "game/player/weapons/GunType.h"

namespace game {

class GunSaveEntity;

class GrenadeThrowController : public engine::MonoBehaviour, public ICharacterModule {
public:
    void Run() override {}
    bool Running() override { return active; }
    void Stop() override {
        HideActiveGrenadeMesh();
        active = false;
        thrownGrenadeType = GunType::Unknown;
    }
    virtual bool Runnable() { return false; }
    // The save of the selected throwable; none while none is selected.
    GunSaveEntity* GetGrenadeSave() const;
    // Hides the grenade shown in the hand.
    virtual void HideActiveGrenadeMesh() {}

    // The selected throwable (the weapon inventory writes it).
    GunType grenadeType = GunType::Unknown;
    // A throw is under way.
    bool active = false;
    // The throwable taken into the hand.
    GunType thrownGrenadeType = GunType::Unknown;
};

}  // namespace game
