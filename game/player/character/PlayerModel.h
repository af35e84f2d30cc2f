// PlayerModel: the player facade, a plain object holding the current player object and its main
// components, so the rest of the game reaches the player's ragdoll, weapons, modules, body and health
// through one reference. The service locator builds one root facade per scene; the root keeps a second
// facade with the components of the player that was current before the last switch.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "game/core/services/Event.h"

namespace engine {
class Rigidbody;
}

namespace game {

class AdvancedFightController;
class ClimbController;
class ClothesManager;
class GlideController;
class GrenadeThrowController;
class Health;
class ItemsCollector;
class PlayerColorManager;
class PlayerMonitor;
class RagdollHelper;
class RopeController;
class ShotController;
class WeaponInventory;

class PlayerModel {
public:
    // Raised by the root facade with the facade of the previous player (nothing on the first player).
    Event<PlayerModel*> OnSwitch;

    // A missing object gives an empty facade until SetPlayer.
    PlayerModel(engine::GameObject* gameObject, bool isRoot);
    ~PlayerModel();
    PlayerModel(const PlayerModel&) = delete;
    PlayerModel& operator=(const PlayerModel&) = delete;

    // Makes the object the current player and takes its components; missing required ones are logged.
    void SetPlayer(engine::GameObject* gameObject);

    engine::GameObject* GameObject() const { return gameObject_.get(); }
    game::RagdollHelper* RagdollHelper() const { return ragdollHelper_.get(); }
    game::WeaponInventory* WeaponInventory() const { return weaponInventory_.get(); }
    game::AdvancedFightController* FightController() const { return fightController_.get(); }
    game::ShotController* ShotController() const { return shotController_.get(); }
    game::GrenadeThrowController* GrenadeThrowController() const { return grenadeThrowController_.get(); }
    game::RopeController* RopeController() const { return ropeController_.get(); }
    game::ClimbController* ClimbController() const { return climbController_.get(); }
    game::GlideController* GlideController() const { return glideController_.get(); }
    engine::Rigidbody* Rigidbody() const { return rigidbody_.get(); }
    engine::Transform* Transform() const { return transform_.get(); }
    game::ClothesManager* ClothesManager() const { return clothesManager_.get(); }
    game::PlayerColorManager* ColorManager() const { return colorManager_.get(); }
    game::ItemsCollector* ItemsCollector() const { return itemsCollector_.get(); }
    game::PlayerMonitor* PlayerMonitor() const { return playerMonitor_.get(); }
    engine::Transform* PelvisTransform() const { return pelvisTransform_.get(); }
    game::Health* Health() const { return health_.get(); }

    bool IsRoot() const { return isRoot; }

private:
    engine::Ref<engine::GameObject> gameObject_;
    engine::Ref<game::RagdollHelper> ragdollHelper_;
    engine::Ref<game::WeaponInventory> weaponInventory_;
    engine::Ref<AdvancedFightController> fightController_;
    engine::Ref<game::ShotController> shotController_;
    engine::Ref<game::GrenadeThrowController> grenadeThrowController_;
    engine::Ref<game::RopeController> ropeController_;
    engine::Ref<game::ClimbController> climbController_;
    engine::Ref<game::GlideController> glideController_;
    engine::Ref<engine::Rigidbody> rigidbody_;
    engine::Ref<engine::Transform> transform_;
    engine::Ref<game::ClothesManager> clothesManager_;
    engine::Ref<PlayerColorManager> colorManager_;
    engine::Ref<game::ItemsCollector> itemsCollector_;
    engine::Ref<game::PlayerMonitor> playerMonitor_;
    engine::Ref<engine::Transform> pelvisTransform_;
    engine::Ref<game::Health> health_;
    std::unique_ptr<PlayerModel> previousModel;
    bool isRoot;
};

}  // namespace game
