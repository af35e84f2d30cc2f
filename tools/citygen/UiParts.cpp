/*
 * Assembles dialog pieces out of one another: an anchored element is the base of both buttons and
 * windows, and a button's caption is a label on a child of its own.
 */
#include "tools/citygen/UiParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tools/citygen/SceneParts.h"

namespace citygen::ui {

using engine::GameObject;
using engine::Vector2;

GameObject* Element(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size,
                    Vector2 position) {
    GameObject* o = MakeChild(name, parent);
    Place(o, anchor, size, position);
    return o;
}

engine::Text* Label(GameObject* o, const std::string& text, int size) {
    auto* label = o->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

engine::Button* Button(const std::string& name, GameObject* parent, Vector2 position,
                       const std::string& caption, Vector2 size) {
    GameObject* o = Element(name, parent, {0.5f, 0.5f}, size, position);
    o->AddComponent<engine::Image>()->SetColor(kButton);
    auto* button = o->AddComponent<engine::Button>();
    // The child fills the button, so the label's middle alignment centres the caption on the whole
    // face.
    GameObject* text = MakeChild("Text", o);
    Stretch(text);
    Label(text, caption, 24);
    return button;
}

// The caller's panel is stretched over its parent and the window hangs below it, so content goes
// under the returned window, while switching the panel off hides both.
GameObject* Window(GameObject* panel, Vector2 size) {
    Stretch(panel);
    GameObject* window = Element("Window", panel, {0.5f, 0.5f}, size, Vector2::zero);
    window->AddComponent<engine::Image>()->SetColor(kWindow);
    return window;
}

}  // namespace citygen::ui
