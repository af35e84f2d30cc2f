#include "tools/citygen/SceneParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace citygen {

using engine::GameObject;
using engine::Vector2;

GameObject* MakeChild(const std::string& name, GameObject* parent) {
    GameObject* o = GameObject::Create(name);
    if (parent)
        o->transform()->SetParent(parent->transform(), false);
    return o;
}

namespace {
engine::RectTransform* RectOf(GameObject* o) {
    auto* rect = o->GetComponent<engine::RectTransform>();
    return rect ? rect : o->AddComponent<engine::RectTransform>();
}
}  // namespace

engine::RectTransform* Place(GameObject* o, Vector2 anchor, Vector2 size, Vector2 position) {
    engine::RectTransform* rect = RectOf(o);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

void Stretch(GameObject* o) {
    engine::RectTransform* rect = RectOf(o);
    rect->SetAnchorMin(Vector2::zero);
    rect->SetAnchorMax(Vector2::one);
    rect->SetSizeDelta(Vector2::zero);
}

}  // namespace citygen
