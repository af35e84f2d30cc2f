// WeaponEvents: the weapon interface for a weapon that raises its own shot and reload events; the
// interface's registrations add callbacks to them and remove them.
#pragma once

#include "game/core/services/Event.h"
#include "game/player/weapons/IWeapon.h"

namespace game {

class WeaponEvents : public IWeapon {
public:
    // Raised for every shot fired, and when a reload starts.
    Event<> OnShot;
    Event<> OnReload;

    void RegisterOnShot(const Callback& callback) override { OnShot.Add(callback); }
    void UnregisterOnShot(const Callback& callback) override { OnShot.Remove(callback); }
    void RegisterOnReload(const Callback& callback) override { OnReload.Add(callback); }
    void UnregisterOnReload(const Callback& callback) override { OnReload.Remove(callback); }
};

}  // namespace game
