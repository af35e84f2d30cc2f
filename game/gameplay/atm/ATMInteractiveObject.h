// ATMInteractiveObject: one ATM terminal. Used with the Interact button, it pauses the game and opens the
// ATM offer dialog: deposit all cash, withdraw the whole deposit, or hack the terminal in the timed
// mini-game. Each successful hack shortens the next one and raises its reward, until the reward reaches its
// maximum and the terminal refuses further hacks. Nothing of it is saved: every scene load starts fresh.
#pragma once

#include "game/core/panels/PanelType.h"
#include "game/gameplay/interaction/InteractiveObject.h"
#include "game/ui/dialogs/ATMOfferPanel.h"
#include "game/ui/dialogs/HackingPanel.h"

namespace game {

class ATMManager;
class Pauser;

class ATMInteractiveObject : public InteractiveObject {
public:
    struct HackingSettings {
        int MinTime = 5;
        int MaxTime = 20;
        float TimeReductionPerAttempt = 0.5f;
        float TimePenalizationSeconds = 1.0f;
        int MinReward = 1000;
        int MaxReward = 10000;
        int RewardIncreasePerAttempt = 500;

        static void Describe(engine::TypeBuilder<HackingSettings>& t);
    };

    HackingSettings hackSettings;

    ATMInteractiveObject() = default;
    // A copy takes the settings; its count starts at 0.
    ATMInteractiveObject(const ATMInteractiveObject& other)
        : InteractiveObject(other), hackSettings(other.hackSettings) {}

    void Initialize(ATMManager* owner);

    int HackedCount() const { return hackedCount; }
    float LastReward() const { return lastReward; }
    bool CanHack() const { return lastReward < static_cast<float>(hackSettings.MaxReward); }
    // The next hack's time limit: MaxTime less the reduction per success, within MinTime..MaxTime.
    float HackingTimeLimit() const;
    // The next hack's reward: MinReward plus the increase per success, within MinReward..MaxReward.
    int NextReward() const;

    // What the dialogs report, public for the scene's wiring and tests.
    void OnOfferClosed(ATMOfferPanel::ATMResult result);
    void OnHackingFinished(HackingPanel::Result result);

    static void Describe(engine::TypeBuilder<ATMInteractiveObject>& t);

protected:
    void OnInitialized() override;
    void OnInteract() override;

private:
    void StartHacking();

    // Runtime state
    engine::Ref<Pauser> pauser;
    engine::Ref<ATMManager> manager;
    int hackedCount = 0;
    float lastReward = 0.0f;
    PanelType returnPanel = PanelType::Game;
};

}  // namespace game
