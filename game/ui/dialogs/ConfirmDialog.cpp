/*
 * Asks one question at a time and reports the answer through a callback. Show stores the callback,
 * hooks both buttons and then reveals the window; either button leads to Answer, which reports and
 * then calls Close to unhook and hide.
 */
#include "game/ui/dialogs/ConfirmDialog.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void ConfirmDialog::Describe(engine::TypeBuilder<ConfirmDialog>& t) {
    engine::Field(t, "buttonAccept", &ConfirmDialog::buttonAccept);
    engine::Field(t, "buttonClose", &ConfirmDialog::buttonClose);
    engine::Field(t, "textDescription", &ConfirmDialog::textDescription);
}

void ConfirmDialog::Show(const std::string& text, ResultCallback callback) {
    if (textDescription)
        textDescription->SetText(text);
    resultCallback = std::move(callback);
    if (buttonAccept)
        buttonAccept->onClick.AddListener(this, &ConfirmDialog::OnAccept);
    if (buttonClose)
        buttonClose->onClick.AddListener(this, &ConfirmDialog::OnCancel);
    SetActive(true);
}

void ConfirmDialog::Answer(Result result) {
    ResultCallback callback = std::move(resultCallback);
    // With the callback taken out first, a second answer reports nothing.
    resultCallback = nullptr;
    // The callback may destroy this dialog, so Close runs only if the reference still holds it.
    engine::Ref<ConfirmDialog> self(this);
    if (callback)
        callback(result);
    if (self)
        Close();
}

void ConfirmDialog::Close() {
    // This removes every listener on the button, including ones added elsewhere.
    if (buttonAccept)
        buttonAccept->onClick.RemoveAllListeners();
    if (buttonClose)
        buttonClose->onClick.RemoveAllListeners();
    SetActive(false);
}

void ConfirmDialog::SetActive(bool active) {
    gameObject()->SetActive(active);
}

}  // namespace game
