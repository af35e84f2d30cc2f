#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UISystem& UISystem::Of(Runtime& runtime) {
    return runtime.persistentScene().System<UISystem>();
}

UISystem* UISystem::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? &Of(*runtime) : nullptr;
}

UISystem& UISystem::Of(const Component& component) {
    return Of(component.gameObject()->scene()->runtime());
}

void UISystem::Gui() {
    for (Canvas* canvas : canvases())
        canvas->UpdateLayout();
    guiDrawList.commands.clear();
    guiColor = Color::white;
    const InputSystem& input = InputSystem::Of(scene()->runtime());
    if (input.GetKeyDown(KeyCode::Mouse0))
        guiPressPosition = input.mousePosition();
}

std::vector<Canvas*> UISystem::canvases() const {
    std::vector<Canvas*> out;
    for (const auto& c : canvases_)
        if (c && c->isRootCanvas())
            out.push_back(c.get());
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return out;
}

void UISystem::AddCanvas(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
    canvases_.emplace_back(canvas);
}

void UISystem::RemoveCanvas(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
}

void UISystem::AddLayoutGroup(LayoutGroup* group) {
    std::erase_if(layoutGroups_, [group](const Ref<LayoutGroup>& g) { return !g || g.get() == group; });
    layoutGroups_.emplace_back(group);
}

void UISystem::RemoveLayoutGroup(LayoutGroup* group) {
    std::erase_if(layoutGroups_, [group](const Ref<LayoutGroup>& g) { return !g || g.get() == group; });
}

std::vector<LayoutGroup*> UISystem::LayoutGroupsUnder(const Canvas& canvas) const {
    std::vector<std::pair<int, LayoutGroup*>> found;
    const Transform* root = canvas.transform();
    for (const auto& g : layoutGroups_) {
        if (!g)
            continue;
        int depth = 0;
        bool under = false;
        for (const Transform* t = g->transform(); t; t = t->parent(), ++depth)
            under = under || t == root;
        if (under)
            found.emplace_back(depth, g.get());
    }
    // Parents first (a group sizes the children whose own groups lay out after it); equal depths in the
    // order they were enabled.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<LayoutGroup*> out;
    out.reserve(found.size());
    for (const auto& [depth, group] : found)
        out.push_back(group);
    return out;
}

EventSystem* UISystem::currentEventSystem() const {
    for (const auto& e : eventSystems_)
        if (e)
            return e.get();
    return nullptr;
}

void UISystem::AddEventSystem(EventSystem* system) {
    std::erase_if(eventSystems_, [system](const Ref<EventSystem>& e) { return !e || e.get() == system; });
    eventSystems_.emplace_back(system);
}

void UISystem::RemoveEventSystem(EventSystem* system) {
    std::erase_if(eventSystems_, [system](const Ref<EventSystem>& e) { return !e || e.get() == system; });
}

void UISystem::SetCurrentEventSystem(EventSystem* system) {
    RemoveEventSystem(system);
    if (system)
        eventSystems_.insert(eventSystems_.begin(), Ref<EventSystem>(system));
}

std::vector<Graphic*> UISystem::GraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    for (Canvas* canvas : canvases()) {
        if (!canvas->isActiveAndEnabled())
            continue;
        auto graphics = canvas->GraphicsInDrawOrder();
        out.insert(out.end(), graphics.begin(), graphics.end());
    }
    return out;
}

std::vector<Graphic*> UISystem::Raycast(const Vector2& screenPoint) const {
    std::vector<Graphic*> hits;
    for (Graphic* g : GraphicsInDrawOrder()) {
        if (!g->raycastTarget())
            continue;
        RectTransform* rect = g->GetComponent<RectTransform>();
        if (!rect || !rect->ContainsScreenPoint(screenPoint))
            continue;
        if (!CanvasGroup::BlocksRaycasts(g->gameObject()))
            continue;
        hits.push_back(g);
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

}  // namespace engine
