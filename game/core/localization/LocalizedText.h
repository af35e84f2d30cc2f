// Puts the localized text of m_TextID into the sibling text widget when created and when enabled; id 0
// keeps the widget's own text. "{0}" takes m_DisplayTextValue when it is set, and each backslash-n pair
// becomes a line break.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace game {

class LocalizedText : public engine::MonoBehaviour {
public:
    int m_TextID = 0;
    std::string m_DisplayTextValue;

    // Forgets the text shown last; the next enable fetches anew in any case.
    void SetTextDirty() { m_DisplayText.clear(); }
    const std::string& DisplayText() const { return m_DisplayText; }

    void Awake() override;
    void OnEnable() override;

    // Each backslash followed by "n" becomes a line feed and a carriage return.
    static std::string ExpandLineBreaks(const std::string& text);

    static void Describe(engine::TypeBuilder<LocalizedText>& t);

private:
    void Show();

    // Runtime state
    engine::Ref<engine::Text> textUpdate;
    std::string m_DisplayText;
};

}  // namespace game
