/*
 * Shows a localized text, optionally with one integer filled in, in a text widget found by Awake.
 * Awake and OnEnable show the stored id without a number, and GetDisplayText can be called with
 * another id and number.
 */
#include "game/core/localization/LocalizedTextNGUI.h"

#include "engine/core/Format.h"
#include "engine/data/Field.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/LocalizedText.h"
#include "game/core/services/CustomUnityExtensions.h"

namespace game {

void LocalizedTextNGUI::Describe(engine::TypeBuilder<LocalizedTextNGUI>& t) {
    engine::Field(t, "m_TextID", &LocalizedTextNGUI::m_TextID);
}

void LocalizedTextNGUI::Awake() {
    labelText = CustomUnityExtensions::GetComponentSafe<engine::Text>(this);
    GetDisplayText(m_TextID, -1);
}

void LocalizedTextNGUI::OnEnable() {
    GetDisplayText(m_TextID, -1);
}

// The id is stored, so later enables show the same text, but the parameter is not: "Level {0}"
// with 5 shows "Level 5" until the next enable formats nothing.
void LocalizedTextNGUI::GetDisplayText(int textId, int parameter) {
    m_TextID = textId;
    std::string text;
    if (textId != 0) {
        text = LocalizationManager::Instance().GetText(textId);
    } else if (labelText) {
        text = labelText->text();
    }
    // -1 stands for no parameter, so the number -1 itself can't be filled in.
    if (parameter != -1)
        text = engine::Format(text, parameter);
    m_DisplayText = LocalizedText::ExpandLineBreaks(text);
    if (!labelText)
        return;
    // With id 0 the text came from the widget, so it is written back only if formatting or line
    // breaks changed it.
    if (textId == 0 && labelText->text() == m_DisplayText)
        return;
    labelText->SetText(m_DisplayText);
}

}  // namespace game
