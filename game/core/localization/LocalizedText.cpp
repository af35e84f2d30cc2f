/*
 * Show takes a text from the localization manager or the widget, fills in the display value,
 * expands line breaks and writes the result to the widget. Awake finds the widget before the first
 * Show, and each enable runs Show again to pick up a changed language.
 */
#include "game/core/localization/LocalizedText.h"

#include "engine/core/Format.h"
#include "engine/data/Field.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/services/CustomUnityExtensions.h"

namespace game {

void LocalizedText::Describe(engine::TypeBuilder<LocalizedText>& t) {
    engine::Field(t, "m_TextID", &LocalizedText::m_TextID);
    engine::Field(t, "m_DisplayTextValue", &LocalizedText::m_DisplayTextValue);
}

void LocalizedText::Awake() {
    textUpdate = CustomUnityExtensions::GetComponentSafe<engine::Text>(this);
    Show();
}

void LocalizedText::OnEnable() {
    Show();
}

std::string LocalizedText::ExpandLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has no partner and is copied as it is. For a pair, the extra
        // increment skips the "n".
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += "\n\r";
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void LocalizedText::Show() {
    std::string text;
    if (m_TextID != 0) {
        text = LocalizationManager::Instance().GetText(m_TextID);
    } else if (textUpdate) {
        // With id 0 the source is whatever an earlier Show wrote. Once "{0}" has been replaced
        // there, a new m_DisplayTextValue has no placeholder left to fill.
        text = textUpdate->text();
    }
    // The engine's formatting leaves stray braces as written, so no text can break it.
    if (!m_DisplayTextValue.empty())
        text = engine::Format(text, m_DisplayTextValue);
    // Stored before the widget check, so DisplayText works without a widget too.
    m_DisplayText = ExpandLineBreaks(text);
    if (!textUpdate)
        return;
    // Spares the widget a write of the text it already holds.
    if (m_TextID == 0 && textUpdate->text() == m_DisplayText)
        return;
    textUpdate->SetText(m_DisplayText);
}

}  // namespace game
