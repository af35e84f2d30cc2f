#include "game/gameplay/atm/ATMManager.h"

#include "engine/core/GameObject.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"
#include "game/gameplay/atm/ATMInteractiveObject.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/character/PlayerMonitor.h"
#include "game/player/status/CrimeManager.h"

namespace game {

void ATMManager::Awake() {
    Initialize();
}

void ATMManager::Initialize() {
    if (initialized)
        return;
    initialized = true;
    player = ServiceLocator::GetPlayerModel();
    if (auto* saves = ServiceLocator::Get<SaveEntities>())
        playerSave = saves->PlayerSave();
    crimeManager = ServiceLocator::Get<CrimeManager>();
    terminals.clear();
    for (ATMInteractiveObject* terminal : GetComponentsInChildren<ATMInteractiveObject>(false))
        terminals.emplace_back(terminal);
    // A player made later finds the terminals by their "Interaction" tag.
    PlayerMonitor* monitor = player ? player->PlayerMonitor() : nullptr;
    for (const auto& terminal : terminals) {
        if (monitor)
            monitor->interactiveObjectSensor().Register(terminal.get());
        terminal->Initialize(this);
    }
}

void ATMManager::Save() {
    if (playerSave)
        playerSave->Save(true);
}

void ATMManager::DepositMoney() {
    if (!playerSave)
        return;
    playerSave->bankDeposit += playerSave->score;
    playerSave->score = 0;
    Save();
}

void ATMManager::WithdrawMoney() {
    if (!playerSave)
        return;
    playerSave->score += playerSave->bankDeposit;
    playerSave->bankDeposit = 0;
    Save();
}

int ATMManager::GetDeposit() const {
    return playerSave ? playerSave->bankDeposit : 0;
}

int ATMManager::GetInventoryMoney() const {
    return playerSave ? playerSave->score : 0;
}

void ATMManager::HackingFailed(ATMInteractiveObject*) {
    if (!crimeManager || crimeManager->criminalityTresholds.empty())
        return;
    crimeManager->SetCrime(crimeManager->CriminalityValue() +
                           1.2f * crimeManager->criminalityTresholds.front());
}

void ATMManager::HackingSucceded(int reward) {
    if (!playerSave || reward <= 0)
        return;
    playerSave->score += reward;
    Save();
}

}  // namespace game
