// PlayerRespawner: brings the player back after death or arrest. A death sends the player's died message,
// shows the death screen 3 seconds later and 3 seconds after that respawns him at the hospital, less the
// death penalty; an arrest respawns him 3 seconds after it at the police station, less his armor and the
// gun in his hands (or the penalty when he held none). The respawn resets the player and the wanted
// level, raises AfterRespawn, shows the respawn panel and sends the player's respawned message.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/core/services/DurationTimer.h"
#include "game/core/services/Event.h"
#include "game/player/weapons/GunType.h"

namespace game {

class CrimeManager;
class Health;
class PanelsManager;
class Resetor;
class SaveEntities;

class PlayerRespawner : public engine::MonoBehaviour {
public:
    enum class RespawnType { Busted = 0, Dead = 1 };

    // Raised after the player has been moved and reset, before the respawn panel shows.
    Event<> AfterRespawn;

    int MoneyDeadPenalty = 200;

    // What the last respawn took, and why it happened.
    int LostMoney = 0;
    float LostArmor = 0.0f;
    GunType LostWeapon = GunType::Unknown;
    RespawnType RespawnReason = RespawnType::Dead;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Gives back what the last respawn took: the weapon and the armor, then the money.
    void ReturnLostItems();

    static void Describe(engine::TypeBuilder<PlayerRespawner>& t);

private:
    // The player may be made after the respawner, and made anew when switched.
    void FindPlayer();
    void OnPlayerDied();
    void Respawn();
    void DropMoney();
    void DropWeaponAndArmor();

    // Runtime state
    engine::Ref<engine::Transform> hospitalRespawnPosition;
    engine::Ref<engine::Transform> policeRespawnPosition;
    engine::Ref<engine::GameObject> player;
    engine::Ref<Health> health;
    engine::Ref<Resetor> playeResetor;
    engine::Ref<PanelsManager> panelsManager;
    engine::Ref<CrimeManager> crimeManager;
    engine::Ref<SaveEntities> saveEntities;
    DurationTimer showDeathScreenTimer{false};
    DurationTimer respawnTimer{false};
};

}  // namespace game
