#include "game/gameplay/atm/ATMInteractiveObject.h"

#include <algorithm>

#include "engine/data/Field.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/panels/Pauser.h"
#include "game/core/services/ServiceLocator.h"
#include "game/gameplay/atm/ATMManager.h"
#include "game/ui/dialogs/DialogFlow.h"
#include "game/ui/dialogs/HackingResultPanel.h"

namespace game {

void ATMInteractiveObject::HackingSettings::Describe(engine::TypeBuilder<HackingSettings>& t) {
    engine::Field(t, "MinTime", &HackingSettings::MinTime);
    engine::Field(t, "MaxTime", &HackingSettings::MaxTime);
    engine::Field(t, "TimeReductionPerAttempt", &HackingSettings::TimeReductionPerAttempt);
    engine::Field(t, "TimePenalizationSeconds", &HackingSettings::TimePenalizationSeconds);
    engine::Field(t, "MinReward", &HackingSettings::MinReward);
    engine::Field(t, "MaxReward", &HackingSettings::MaxReward);
    engine::Field(t, "RewardIncreasePerAttempt", &HackingSettings::RewardIncreasePerAttempt);
}

void ATMInteractiveObject::Describe(engine::TypeBuilder<ATMInteractiveObject>& t) {
    t.Base<InteractiveObject>();
    engine::Field(t, "hackSettings", &ATMInteractiveObject::hackSettings);
}

void ATMInteractiveObject::Initialize(ATMManager* owner) {
    manager = owner;
    InteractiveObject::Initialize();
}

void ATMInteractiveObject::OnInitialized() {
    pauser = ServiceLocator::Get<Pauser>();
}

float ATMInteractiveObject::HackingTimeLimit() const {
    const float limit =
        static_cast<float>(hackSettings.MaxTime) - hackSettings.TimeReductionPerAttempt * hackedCount;
    return std::clamp(limit, static_cast<float>(hackSettings.MinTime),
                      static_cast<float>(hackSettings.MaxTime));
}

int ATMInteractiveObject::NextReward() const {
    const int reward = hackSettings.MinReward + hackedCount * hackSettings.RewardIncreasePerAttempt;
    return std::clamp(reward, hackSettings.MinReward,
                      std::max(hackSettings.MinReward, hackSettings.MaxReward));
}

void ATMInteractiveObject::OnInteract() {
    returnPanel = DialogFlow::HudPanel();
    auto* panel = dynamic_cast<ATMOfferPanel*>(DialogFlow::Open(pauser.get(), PanelType::ATMOffer));
    if (!panel)
        return;
    const int deposit = manager ? manager->GetDeposit() : 0;
    const int cash = manager ? manager->GetInventoryMoney() : 0;
    engine::Ref<ATMInteractiveObject> self(this);
    panel->Show(deposit, cash, CanHack(), [self](ATMOfferPanel::ATMResult result) {
        if (self)
            self->OnOfferClosed(result);
    });
}

void ATMInteractiveObject::OnOfferClosed(ATMOfferPanel::ATMResult result) {
    DialogFlow::Close(pauser.get(), returnPanel);
    switch (result) {
        case ATMOfferPanel::ATMResult::Deposit:
            if (manager)
                manager->DepositMoney();
            break;
        case ATMOfferPanel::ATMResult::Withdraw:
            if (manager)
                manager->WithdrawMoney();
            break;
        case ATMOfferPanel::ATMResult::Hack:
            StartHacking();
            break;
        case ATMOfferPanel::ATMResult::Cancel:
            break;
    }
}

void ATMInteractiveObject::StartHacking() {
    auto* panel = dynamic_cast<HackingPanel*>(DialogFlow::Open(pauser.get(), PanelType::HackingScreen));
    if (!panel)
        return;
    engine::Ref<ATMInteractiveObject> self(this);
    panel->StartGame(HackingTimeLimit(), hackSettings.TimePenalizationSeconds,
                     [self](HackingPanel::Result result) {
                         if (self)
                             self->OnHackingFinished(result);
                     });
}

void ATMInteractiveObject::OnHackingFinished(HackingPanel::Result result) {
    DialogFlow::Close(pauser.get(), returnPanel);
    switch (result) {
        case HackingPanel::Result::Cancel:
            break;
        case HackingPanel::Result::Fail:
            if (manager)
                manager->HackingFailed(this);
            break;
        case HackingPanel::Result::Success: {
            const int reward = NextReward();
            ++hackedCount;
            lastReward = static_cast<float>(reward);
            if (manager)
                manager->HackingSucceded(reward);
            // The reward shows in the result dialog when the scene has one.
            auto* panels = ServiceLocator::Get<PanelsManager>(false);
            if (!panels || !panels->HasPanel(PanelType::HackingResult))
                break;
            if (auto* shown = dynamic_cast<HackingResultPanel*>(
                    DialogFlow::Open(pauser.get(), PanelType::HackingResult))) {
                const engine::Ref<Pauser> resume = pauser;
                const PanelType hud = returnPanel;
                shown->Show(reward, false, [resume, hud](HackingResultPanel::Result) {
                    DialogFlow::Close(resume.get(), hud);
                });
            }
            break;
        }
    }
}

}  // namespace game
