// FpsWeaponManager: the scene's first-person gun models (every FpsWeapon below it), hidden until the scope
// shows one.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/player/weapons/GunType.h"

namespace game {

class FpsWeapon;

class FpsWeaponManager : public engine::MonoBehaviour {
public:
    // The model of the gun type (the later one when two share it), or nothing.
    FpsWeapon* FindWeapon(GunType type) const;
    void HideWeapons();

    void Awake() override;

    static void Describe(engine::TypeBuilder<FpsWeaponManager>& t);

private:
    // Runtime state
    std::vector<engine::Ref<FpsWeapon>> weapons;
    std::map<GunType, engine::Ref<FpsWeapon>> weaponsByType;
};

}  // namespace game
