// ATMManager: the scene service that owns the ATM terminals among its children. It registers them with
// the player's interaction sensor, moves money between the cash (the player save's score) and the bank
// deposit, saving at once, pays a successful hack's reward as cash and raises the wanted level when a hack
// fails.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class ATMInteractiveObject;
class CrimeManager;
class PlayerModel;
class PlayerSaveEntity;

class ATMManager : public engine::MonoBehaviour {
public:
    void Awake() override;
    // Finds the services and takes in the active terminals among the children; Awake runs it.
    void Initialize();

    void DepositMoney();
    void WithdrawMoney();
    int GetDeposit() const;
    int GetInventoryMoney() const;
    // Sets the criminality to its value plus 1.2 times the first star's threshold.
    void HackingFailed(ATMInteractiveObject* terminal);
    // Pays the reward into the player's cash.
    void HackingSucceded(int reward);

    const std::vector<engine::Ref<ATMInteractiveObject>>& Terminals() const { return terminals; }

    static void Describe(engine::TypeBuilder<ATMManager>&) {}

private:
    void Save();

    // Runtime state
    std::vector<engine::Ref<ATMInteractiveObject>> terminals;
    PlayerModel* player = nullptr;
    PlayerSaveEntity* playerSave = nullptr;
    engine::Ref<CrimeManager> crimeManager;
    bool initialized = false;
};

}  // namespace game
