#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

void CollectGraphics(const Transform* t, std::vector<Graphic*>& out) {
    if (!t->gameObject()->activeInHierarchy())
        return;
    for (const auto& c : t->gameObject()->components())
        if (auto* g = ComponentAs<Graphic>(c.get()); g && g->isActiveAndEnabled())
            out.push_back(g);
    for (Transform* child : t->children())
        CollectGraphics(child, out);
}

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    Field(t, "sortingOrder", &Canvas::sortingOrder_);
    Field(t, "scaleFactor", &Canvas::scaleFactor_);
}

float Canvas::scaleFactor() const {
    if (const auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->ScaleFactorFor(static_cast<float>(Screen::width()),
                                      static_cast<float>(Screen::height()));
    return scaleFactor_;
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->GetComponent<Canvas>())
            return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* found = this;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->GetComponent<Canvas>())
            found = c;
    return found;
}

void Canvas::Awake() {
    RequireRectTransform(*this);
}

void Canvas::OnEnable() {
    UISystem::Of(*this).AddCanvas(this);
}

void Canvas::OnDisable() {
    UISystem::Of(*this).RemoveCanvas(this);
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    CollectGraphics(transform(), out);
    return out;
}

void Canvas::UpdateLayout() {
    for (LayoutGroup* group : UISystem::Of(*this).LayoutGroupsUnder(*this))
        group->SetLayout();
}

void Canvas::ForceUpdateCanvases() {
    if (UISystem* ui = UISystem::Current())
        for (Canvas* canvas : ui->canvases())
            canvas->UpdateLayout();
}

}  // namespace engine
