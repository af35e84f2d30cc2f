/*
 * Runs the ATM dialog from its buttons to one callback. Awake finds the buttons and texts by child
 * name and hooks the clicks; Show then fills in the amounts and stores the callback for this
 * opening. Every choice that ends the dialog goes through Close, which keeps the result, plays the
 * click and hands the result to the callback.
 */
#include "game/ui/dialogs/ATMOfferPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/data/Field.h"
#include "engine/ui/EventSystem.h"
#include "game/core/panels/CameraSounds.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

using CustomUnityExtensions::FindComponentDeep;

void ATMOfferPanel::Awake() {
    AbstractPanel::Awake();
    // The names must match the children in the scene; a control that is not found stays empty and
    // is skipped from then on.
    buttonDeposit = FindComponentDeep<engine::Button>(transform(), "ButtonDeposit");
    buttonWithdraw = FindComponentDeep<engine::Button>(transform(), "ButtonWithdraw");
    buttonHack = FindComponentDeep<engine::Button>(transform(), "ButtonHack");
    buttonClose = FindComponentDeep<engine::Button>(transform(), "ButtonBack");
    if (buttonDeposit)
        textToDeposit = FindComponentDeep<engine::Text>(buttonDeposit->transform(), "TextToDeposit");
    if (buttonWithdraw)
        textToWithdraw = FindComponentDeep<engine::Text>(buttonWithdraw->transform(), "TextToWithdraw");
    sounds = ServiceLocator::Get<CameraSounds>();

    // Listeners are added here and not in Show, so opening the dialog many times still gives one
    // call per click.
    if (buttonDeposit)
        buttonDeposit->onClick.AddListener(this, &ATMOfferPanel::OnDepositClick);
    if (buttonWithdraw)
        buttonWithdraw->onClick.AddListener(this, &ATMOfferPanel::OnWithdrawClick);
    if (buttonHack)
        buttonHack->onClick.AddListener(this, &ATMOfferPanel::OnHackClick);
    if (buttonClose)
        buttonClose->onClick.AddListener(this, &ATMOfferPanel::OnBackClick);
}

void ATMOfferPanel::Show(int depositMoney, int inventoryMoney, bool canHack_, CloseHandler onClose_) {
    // A deposit moves the cash carried, so its button shows inventoryMoney, and the withdraw
    // button shows depositMoney. With 300 carried and 50 in the bank they read $300 and $50.
    if (textToDeposit)
        textToDeposit->SetText(engine::Format("${0}", inventoryMoney));
    if (textToWithdraw)
        textToWithdraw->SetText(engine::Format("${0}", depositMoney));
    result = ATMResult::Cancel;
    canHack = canHack_;
    onClose = std::move(onClose_);
}

void ATMOfferPanel::OnHackClick() {
    if (canHack) {
        Close(ATMResult::Hack);
        return;
    }
    if (sounds)
        sounds->PlayOneShot(failedSound);
    engine::EventSystem* events = engine::EventSystem::current();
    // After a refused hack the button would stay selected, so the selection is dropped, but only
    // if it is still on this button.
    if (events && buttonHack && events->currentSelectedGameObject() == buttonHack->gameObject())
        events->SetSelectedGameObject(nullptr);
}

void ATMOfferPanel::Close(ATMResult closeResult) {
    result = closeResult;
    if (sounds && sounds->AudioSource())
        sounds->AudioSource()->PlayOneShot(clickSound);
    // One report per Show: a second click on a dialog left open reports nothing.
    CloseHandler handler = std::move(onClose);
    // Emptied before the call, so a handler that calls Show again keeps the callback it has just
    // set.
    onClose = nullptr;
    if (handler)
        handler(closeResult);
}

void ATMOfferPanel::Describe(engine::TypeBuilder<ATMOfferPanel>& t) {
    t.Base<AbstractPanel>();
    engine::Field(t, "clickSound", &ATMOfferPanel::clickSound);
    engine::Field(t, "failedSound", &ATMOfferPanel::failedSound);
}

}  // namespace game
