// Puts a localized text into the sibling label when created and when enabled, and on request with a
// number for its "{0}"; id 0 keeps the label's own text.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace game {

class LocalizedTextNGUI : public engine::MonoBehaviour {
public:
    int m_TextID = 0;

    // Shows the text of textId with the parameter as its "{0}" (none for -1).
    void GetDisplayText(int textId, int parameter);
    const std::string& DisplayText() const { return m_DisplayText; }

    void Awake() override;
    void OnEnable() override;

    static void Describe(engine::TypeBuilder<LocalizedTextNGUI>& t);

private:
    // Runtime state
    engine::Ref<engine::Text> labelText;
    std::string m_DisplayText;
};

}  // namespace game
