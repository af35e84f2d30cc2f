// CollectableGunLoadFactory: makes the ammunition pick-up of a gun type (when an armed person dies), filled
// with a full magazine and the common reserve of that type's gun template; a throwable's as its template
// holds it.
#pragma once

#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/player/weapons/GunType.h"

namespace game {

class CollectableGunLoad;

class CollectableGunLoadFactory : public engine::MonoBehaviour {
public:
    // Both taken from the scene's gun catalogue when the service is created.
    std::map<GunType, engine::Ref<CollectableGunLoad>> prefabs;
    std::map<GunType, engine::Ref<engine::GameObject>> weaponLauncherPrefabs;

    // A new pick-up, or nothing (logged) when the pick-up or the gun template of the type is missing.
    engine::GameObject* Create(GunType gunType);

    void Awake() override;

    static void Describe(engine::TypeBuilder<CollectableGunLoadFactory>& t);
};

}  // namespace game
