// IWeapon: what every gun held by a character or mounted on a vehicle offers to the gun module, the
// vehicle weapon switcher, the scope and the HUD. The weapon applies its own fire rate, ammunition and
// reloading, so a Shoot request may do nothing.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/core/services/Delegate.h"
#include "game/player/weapons/GunType.h"

namespace game {

class IWeapon {
public:
    using Callback = Delegate<>;

    virtual ~IWeapon() = default;

    // The distance in metres at which the weapon is useful (AI shooters fire within it).
    virtual float Range() const = 0;
    virtual engine::GameObject* GetGameObject() = 0;
    virtual GunType GetGunType() const = 0;
    // Holding the attack button keeps firing; otherwise each shot needs a new press.
    virtual bool IsAutomat() const = 0;
    // Turns the muzzle that fires next towards a world point.
    virtual void FocusMissileOuterTo(const engine::Vector3& target) = 0;
    virtual void Shoot() = 0;
    // Where the left hand grips the weapon; may be empty.
    virtual engine::Transform* GetLeftHandPosition() = 0;
    // Called for every shot fired, and when a reload starts.
    virtual void RegisterOnShot(const Callback& callback) = 0;
    virtual void UnregisterOnShot(const Callback& callback) = 0;
    virtual void RegisterOnReload(const Callback& callback) = 0;
    virtual void UnregisterOnReload(const Callback& callback) = 0;
    virtual int GetAmmo() const = 0;
    virtual void SetAmmo(int ammo) = 0;
    virtual void SetAmmoReserve(int ammo) = 0;
    virtual int GetAmmoReserve() const = 0;
    // The reserve a freshly found gun of this kind carries (pick-ups and the shop).
    virtual int GetAmmoCommonReserve() const = 0;
    virtual std::string GetGunName() const = 0;
    // The weapon is firing now (drives the looping fire animation).
    virtual bool Shooting() const = 0;
    // The character that holds the weapon; damage is attributed to it.
    virtual void SetOwner(engine::GameObject* owner) = 0;
};

}  // namespace game
