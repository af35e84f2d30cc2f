// EventSystem: turns the frame's touches (or, without touches, the mouse buttons) into pointer events
// for the UI: press, release, click and drag, sent to the topmost raycast target under the pointer and
// from there to the nearest handler upward. It also keeps the selected object. It runs before the other
// scripts' Update; only the current one (the first enabled) works.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;

class EventSystem : public MonoBehaviour {
public:
    static EventSystem* current();
    static void SetCurrent(EventSystem* system);

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = object; }
    // Pixels a pressed pointer moves before a drag begins.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

    // The raycast targets under a screen point, topmost first.
    void RaycastAll(const Vector2& screenPosition, std::vector<RaycastResult>& results) const;
    // Whether the pointer (a finger id, or -1 for the mouse) is over a raycast target at its place in this
    // frame's pass.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // One pass over the pointers; Update runs it.
    void Process();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(TypeBuilder<EventSystem>& t);

private:
    void UpdatePointer(PointerEventData& pointer, const Vector2& position, bool pressed,
                       const std::vector<Graphic*>& hits);
    void ProcessPress(PointerEventData& pointer, bool pressed, bool released, bool canceled);
    void ProcessDrag(PointerEventData& pointer);
    void DeselectIfSelectionChanged(GameObject* over);

    int pixelDragThreshold_ = 10;

    // Runtime state
    std::map<int, PointerEventData> pointers_;
    bool mouseHitsKnown_ = false;  // whether this frame's pass hit-tested at the mouse
    Ref<GameObject> selected_;
};

}  // namespace engine
