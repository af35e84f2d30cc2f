#include "tools/citygen/UiParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace citygen::ui {

using engine::GameObject;
using engine::Vector2;

GameObject* Child(const std::string& name, GameObject* parent) {
    GameObject* o = GameObject::Create(name);
    if (parent)
        o->transform()->SetParent(parent->transform(), false);
    return o;
}

GameObject* Element(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size,
                    Vector2 position) {
    GameObject* o = Child(name, parent);
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return o;
}

void Stretch(GameObject* o) {
    auto* rect = o->GetComponent<engine::RectTransform>();
    if (!rect)
        rect = o->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin(Vector2::zero);
    rect->SetAnchorMax(Vector2::one);
    rect->SetSizeDelta(Vector2::zero);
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
    GameObject* text = Child("Text", o);
    Stretch(text);
    Label(text, caption, 24);
    return button;
}

GameObject* Window(GameObject* panel, Vector2 size) {
    Stretch(panel);
    GameObject* window = Element("Window", panel, {0.5f, 0.5f}, size, Vector2::zero);
    window->AddComponent<engine::Image>()->SetColor(kWindow);
    return window;
}

}  // namespace citygen::ui
