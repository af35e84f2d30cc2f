// UISystem: the UI state of one runtime, kept by its persistent scene: the enabled canvases (in the order
// they were enabled), the enabled event systems, and the immediate-mode GUI's draw list and colour.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/GuiDrawList.h"

namespace engine {

class Canvas;
class Component;
class EventSystem;
class Graphic;
class LayoutGroup;
class Runtime;

class UISystem : public SceneSystem {
public:
    static UISystem& Of(Runtime& runtime);
    // The current runtime's; nothing without one.
    static UISystem* Current();
    static UISystem& Of(const Component& component);

    int Order() const override { return -100; }
    // Lays the canvases out and opens a new GUI draw list before the scripts' OnGUI.
    void Gui() override;

    // Enabled root canvases by sorting order, then enabling order.
    std::vector<Canvas*> canvases() const;
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);

    // The enabled layout groups, and those under a root canvas with parents before children.
    void AddLayoutGroup(LayoutGroup* group);
    void RemoveLayoutGroup(LayoutGroup* group);
    std::vector<LayoutGroup*> LayoutGroupsUnder(const Canvas& canvas) const;

    EventSystem* currentEventSystem() const;
    void AddEventSystem(EventSystem* system);
    void RemoveEventSystem(EventSystem* system);
    void SetCurrentEventSystem(EventSystem* system);

    // Every enabled graphic of the enabled canvases in drawing order (later ones on top).
    std::vector<Graphic*> GraphicsInDrawOrder() const;
    // The raycast targets under a screen point, topmost first.
    std::vector<Graphic*> Raycast(const Vector2& screenPoint) const;

    // The immediate-mode GUI of the current frame.
    GuiDrawList guiDrawList;
    Color guiColor = Color::white;
    // Where the left mouse button last went down, in screen pixels, for GUI buttons.
    Vector2 guiPressPosition;

private:
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<LayoutGroup>> layoutGroups_;
    std::vector<Ref<EventSystem>> eventSystems_;
};

}  // namespace engine
