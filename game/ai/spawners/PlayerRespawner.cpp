/*
 * Turns a death or an arrest into a delayed respawn that costs the player something he can get
 * back. The OnDie event of Health starts the death screen timer, and its end starts the respawn
 * timer; an arrest is polled from the crime manager in Update and starts the respawn timer
 * directly. Respawn notes what it took in the Lost fields, and ReturnLostItems writes those values
 * back into the save.
 */
#include "game/ai/spawners/PlayerRespawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "game/core/health/Health.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/MessageID.h"
#include "game/core/services/Resetor.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/status/CrimeManager.h"
#include "game/player/weapons/ShotController.h"
#include "game/player/weapons/WeaponInventory.h"

namespace game {

namespace {
constexpr float ScreenDelay = 3.0f;
}  // namespace

void PlayerRespawner::Describe(engine::TypeBuilder<PlayerRespawner>& t) {
    engine::Field(t, "MoneyDeadPenalty", &PlayerRespawner::MoneyDeadPenalty);
    t.Method("ReturnLostItems", &PlayerRespawner::ReturnLostItems);
}

void PlayerRespawner::Awake() {
    // Without the scene object the position stays null, and Respawn then leaves the player where
    // he is.
    if (engine::GameObject* o = engine::GameObject::Find("HospitalSpawnPosition"))
        hospitalRespawnPosition = o->transform();
    if (engine::GameObject* o = engine::GameObject::Find("PoliceSpawnPosition"))
        policeRespawnPosition = o->transform();
    panelsManager = ServiceLocator::Get<PanelsManager>();
    crimeManager = ServiceLocator::Get<CrimeManager>();
    saveEntities = ServiceLocator::Get<SaveEntities>();
    FindPlayer();
}

// Moves the death handler from the former player to the one found. Finding the same player again
// returns early, so the handler is not added twice and one death is not counted as two.
void PlayerRespawner::FindPlayer() {
    engine::GameObject* found = ServiceLocator::GetGameObject(Tags::Player, false);
    if (!found || found == player.get())
        return;
    if (health)
        health->OnDie.Remove(this, &PlayerRespawner::OnPlayerDied);
    player = found;
    health = found->GetComponent<Health>();
    playeResetor = found->GetComponent<Resetor>();
    if (health)
        health->OnDie.Add(this, &PlayerRespawner::OnPlayerDied);
}

void PlayerRespawner::OnDestroy() {
    if (health)
        health->OnDie.Remove(this, &PlayerRespawner::OnPlayerDied);
}

void PlayerRespawner::OnPlayerDied() {
    showDeathScreenTimer.Run(ScreenDelay);
    ServiceLocator::SendMessage(MessageID::Player::Died, this);
}

void PlayerRespawner::Update() {
    if (!player)
        FindPlayer();
    // The busted flag stays up through the whole wait until Respawn lowers it. Without the Running
    // test the timer would be started afresh on each frame and would not run out.
    if (crimeManager && crimeManager->Busted() && !respawnTimer.Running())
        respawnTimer.Run(ScreenDelay);
    if (showDeathScreenTimer.Done()) {
        // Stopped before the follow-up, so that one run-out is acted on once.
        showDeathScreenTimer.Stop();
        respawnTimer.Run(ScreenDelay);
        if (panelsManager)
            panelsManager->ShowPanel(PanelType::Dead);
    }
    if (respawnTimer.Done()) {
        respawnTimer.Stop();
        Respawn();
    }
}

void PlayerRespawner::Respawn() {
    // Losses not returned by now are forgotten. The drop methods leave early in several cases and
    // rely on these empty values to mean that nothing was taken.
    LostMoney = 0;
    LostArmor = 0.0f;
    LostWeapon = GunType::Unknown;
    engine::Transform* target = nullptr;
    // An arrest wins over a death: a player who dies while busted goes to the police station.
    if (crimeManager && crimeManager->Busted()) {
        // Lowered here because Update would otherwise take the old arrest for a new one and start
        // another wait.
        crimeManager->SetBusted(false);
        DropWeaponAndArmor();
        target = policeRespawnPosition.get();
        RespawnReason = RespawnType::Busted;
    } else {
        DropMoney();
        target = hospitalRespawnPosition.get();
        RespawnReason = RespawnType::Dead;
    }
    // Moved only, not turned.
    if (player && target)
        player->transform()->SetPosition(target->position());
    if (playeResetor)
        playeResetor->ResetStates();
    if (crimeManager)
        crimeManager->ResetStates();
    AfterRespawn.Raise();
    if (panelsManager)
        panelsManager->ShowPanel(PanelType::Respawn);
    ServiceLocator::SendMessage(MessageID::Player::Respawned, this);
}

// Takes the penalty or the whole score, whichever is less: with a penalty of 200, a score of 1000
// loses 200, a score of 150 loses 150, and a zero or negative score loses nothing. The penalty
// must not be negative, as clamp needs its lower bound to be no higher than its upper one.
void PlayerRespawner::DropMoney() {
    PlayerSaveEntity* save = saveEntities ? saveEntities->PlayerSave() : nullptr;
    if (!save)
        return;
    // Only what the player had is taken, so that giving it back creates no money.
    const int taken = std::clamp(save->score, 0, MoneyDeadPenalty);
    if (taken == 0)
        return;
    LostMoney = taken;
    save->score -= taken;
    save->Save(true);
}

void PlayerRespawner::DropWeaponAndArmor() {
    PlayerSaveEntity* save = saveEntities ? saveEntities->PlayerSave() : nullptr;
    if (!save)
        return;
    if (save->armor > 0.0f) {
        LostArmor = save->armor;
        save->armor = 0.0f;
        save->Save(true);
    }
    PlayerModel* model = ServiceLocator::GetPlayerModel();
    ShotController* shot = model ? model->ShotController() : nullptr;
    const GunType inHand = shot ? shot->gunType : GunType::Unknown;
    // Armor may already be gone at this point; an empty-handed player pays the money on top of it.
    if (inHand == GunType::Unknown) {
        DropMoney();
        return;
    }
    LostWeapon = inHand;
    // The model needs no null test here, since a gun other than Unknown can only have been read
    // through it.
    if (WeaponInventory* inventory = model->WeaponInventory())
        inventory->SwitchGun();
    if (GunSaveEntity* gun = save->GetGunSave(inHand)) {
        gun->buyed = false;
        gun->Save(true);
    }
}

// Works from the Lost fields and empties each one as it goes, so a second call gives nothing more.
// Armor is set to the lost value, while money is added to the present score.
void PlayerRespawner::ReturnLostItems() {
    PlayerSaveEntity* save = saveEntities ? saveEntities->PlayerSave() : nullptr;
    if (!save)
        return;
    if (LostArmor > 0.0f) {
        save->armor = LostArmor;
        save->Save(true);
        LostArmor = 0.0f;
    }
    if (LostWeapon != GunType::Unknown) {
        if (GunSaveEntity* gun = save->GetGunSave(LostWeapon)) {
            gun->buyed = true;
            gun->Save(true);
        }
        LostWeapon = GunType::Unknown;
    }
    if (LostMoney > 0) {
        save->score += LostMoney;
        save->Save(true);
        LostMoney = 0;
    }
}

}  // namespace game
