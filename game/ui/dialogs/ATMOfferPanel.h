// ATMOfferPanel: the modal dialog of an ATM terminal. It shows the cash a deposit would move and the bank
// deposit a withdrawal would give, and reports the chosen button (deposit, withdraw, hack or back) through
// the caller's callback with a click sound. A hack the terminal no longer allows is refused with a
// failure sound and the dialog stays open. Closing does not hide the panel; the caller shows what follows.
#pragma once

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/panels/AbstractPanel.h"

namespace game {

class CameraSounds;

class ATMOfferPanel : public AbstractPanel {
public:
    enum class ATMResult { Cancel = 0, Deposit = 1, Withdraw = 2, Hack = 3 };
    using CloseHandler = std::function<void(ATMResult)>;

    std::shared_ptr<engine::AudioClip> clickSound;
    std::shared_ptr<engine::AudioClip> failedSound;

    PanelType GetPanelType() const override { return PanelType::ATMOffer; }
    void Awake() override;

    // Call once the panel is visible. The callback is called for the first choice after it.
    void Show(int depositMoney, int inventoryMoney, bool canHack, CloseHandler onClose);

    // Button handlers.
    void OnDepositClick() { Close(ATMResult::Deposit); }
    void OnWithdrawClick() { Close(ATMResult::Withdraw); }
    void OnHackClick();
    void OnBackClick() { Close(ATMResult::Cancel); }

    ATMResult Result() const { return result; }

    static void Describe(engine::TypeBuilder<ATMOfferPanel>& t);

private:
    void Close(ATMResult closeResult);

    // Runtime state
    engine::Ref<engine::Button> buttonDeposit;
    engine::Ref<engine::Button> buttonWithdraw;
    engine::Ref<engine::Button> buttonHack;
    engine::Ref<engine::Button> buttonClose;
    engine::Ref<engine::Text> textToDeposit;
    engine::Ref<engine::Text> textToWithdraw;
    engine::Ref<CameraSounds> sounds;
    ATMResult result = ATMResult::Cancel;
    CloseHandler onClose;
    bool canHack = false;
};

}  // namespace game
