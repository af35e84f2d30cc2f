#include "engine/ui/EventSystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {
// Two presses of the same object within this many seconds count as a double click.
constexpr float kClickInterval = 0.3f;
}  // namespace

void EventSystem::Describe(TypeBuilder<EventSystem>& t) {
    t.ExecutionOrder(-1000);
    Field(t, "pixelDragThreshold", &EventSystem::pixelDragThreshold_);
}

EventSystem* EventSystem::current() {
    UISystem* ui = UISystem::Current();
    return ui ? ui->currentEventSystem() : nullptr;
}

void EventSystem::SetCurrent(EventSystem* system) {
    if (UISystem* ui = UISystem::Current())
        ui->SetCurrentEventSystem(system);
}

void EventSystem::OnEnable() {
    UISystem::Of(*this).AddEventSystem(this);
}

void EventSystem::OnDisable() {
    UISystem::Of(*this).RemoveEventSystem(this);
    pointers_.clear();
}

void EventSystem::Update() {
    if (UISystem::Of(*this).currentEventSystem() == this)
        Process();
}

void EventSystem::RaycastAll(const Vector2& screenPosition, std::vector<RaycastResult>& results) const {
    results.clear();
    for (Graphic* g : UISystem::Of(*this).Raycast(screenPosition))
        results.push_back({g->gameObject(), g, screenPosition});
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end())
        return false;
    if (pointerId < 0 && !mouseHitsKnown_)
        return !UISystem::Of(*this).Raycast(it->second.position).empty();
    return static_cast<bool>(it->second.pointerCurrentRaycast.gameObject);
}

void EventSystem::Process() {
    UISystem& ui = UISystem::Of(*this);
    for (Canvas* canvas : ui.canvases())
        canvas->UpdateLayout();
    InputSystem& input = InputSystem::Of(gameObject()->scene()->runtime());

    if (!input.touches().empty()) {
        for (const Touch& touch : input.touches()) {
            PointerEventData& pointer = pointers_[touch.fingerId];
            pointer.pointerId = touch.fingerId;
            pointer.button = PointerEventData::InputButton::Left;
            const bool pressed = touch.phase == TouchPhase::Began;
            const bool canceled = touch.phase == TouchPhase::Canceled;
            const bool released = touch.phase == TouchPhase::Ended || canceled;
            UpdatePointer(pointer, touch.position, pressed, ui.Raycast(touch.position));
            ProcessPress(pointer, pressed, released, canceled);
            if (!released)
                ProcessDrag(pointer);
        }
        std::erase_if(pointers_, [&](const auto& entry) {
            for (const Touch& t : input.touches())
                if (t.fingerId == entry.first)
                    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            return true;
        });
        return;
    }

    // The mouse: one pointer per button, all at the mouse position. With no button down, held or let go
    // nothing is hit-tested; a question whether the mouse is over a target is answered when asked.
    std::erase_if(pointers_, [](const auto& entry) { return entry.first >= 0; });
    const Vector2 mouse = input.mousePosition();
    bool buttons = false;
    for (int button = 0; button < 3; ++button) {
        const KeyCode key = MouseButtonKey(button);
        buttons = buttons || input.GetKey(key) || input.GetKeyDown(key) || input.GetKeyUp(key);
    }
    mouseHitsKnown_ = buttons;
    const auto hits = buttons ? ui.Raycast(mouse) : std::vector<Graphic*>{};
    for (int button = 0; button < 3; ++button) {
        PointerEventData& pointer = pointers_[-1 - button];
        pointer.pointerId = -1 - button;
        pointer.button = static_cast<PointerEventData::InputButton>(button);
        const KeyCode key = MouseButtonKey(button);
        const bool pressed = input.GetKeyDown(key);
        // A press and release within one frame is both.
        const bool released = input.GetKeyUp(key);
        UpdatePointer(pointer, mouse, pressed, hits);
        ProcessPress(pointer, pressed, released, false);
        if (!released)
            ProcessDrag(pointer);
    }
}

void EventSystem::UpdatePointer(PointerEventData& pointer, const Vector2& position, bool pressed,
                                const std::vector<Graphic*>& hits) {
    pointer.delta = pressed ? Vector2::zero : position - pointer.position;
    pointer.position = position;
    pointer.pointerCurrentRaycast = hits.empty() ? RaycastResult{nullptr, nullptr, position}
                                                 : RaycastResult{hits[0]->gameObject(), hits[0], position};
}

void EventSystem::ProcessPress(PointerEventData& pointer, bool pressed, bool released, bool canceled) {
    GameObject* over = pointer.pointerCurrentRaycast.gameObject.get();
    if (pressed) {
        pointer.pressed = true;
        pointer.eligibleForClick = true;
        pointer.dragging = false;
        pointer.pressPosition = pointer.position;
        pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
        DeselectIfSelectionChanged(over);
        GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, pointer, &IPointerDownHandler::OnPointerDown);
        if (!press)
            press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        const float now = Time::unscaledTime();
        if (press && press == pointer.lastPress.get() && now - pointer.clickTime < kClickInterval) {
            ++pointer.clickCount;
        } else {
            pointer.clickCount = 1;
        }
        pointer.clickTime = now;
        pointer.pointerPress = press;
        pointer.rawPointerPress = over;
        pointer.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    }
    if (released && pointer.pressed) {
        ExecuteEvents::Execute<IPointerUpHandler>(pointer.pointerPress.get(), pointer,
                                                  &IPointerUpHandler::OnPointerUp);
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (!canceled && pointer.eligibleForClick && pointer.pointerPress &&
            pointer.pointerPress.get() == clickHandler)
            ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, pointer,
                                                         &IPointerClickHandler::OnPointerClick);
        if (pointer.dragging && pointer.pointerDrag)
            ExecuteEvents::Execute<IEndDragHandler>(pointer.pointerDrag.get(), pointer,
                                                    &IEndDragHandler::OnEndDrag);
        pointer.pressed = false;
        pointer.eligibleForClick = false;
        pointer.dragging = false;
        pointer.lastPress = pointer.pointerPress;
        pointer.pointerPress = nullptr;
        pointer.rawPointerPress = nullptr;
        pointer.pointerDrag = nullptr;
    }
}

void EventSystem::ProcessDrag(PointerEventData& pointer) {
    if (!pointer.pressed || !pointer.pointerDrag)
        return;
    if (!pointer.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold_);
        if ((pointer.position - pointer.pressPosition).sqrMagnitude() < threshold * threshold)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(pointer.pointerDrag.get(), pointer,
                                                  &IBeginDragHandler::OnBeginDrag);
        pointer.dragging = true;
    }
    // Dragging another object than the pressed one takes the press away from it: no click follows.
    if (pointer.pointerPress && pointer.pointerPress != pointer.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(pointer.pointerPress.get(), pointer,
                                                  &IPointerUpHandler::OnPointerUp);
        pointer.eligibleForClick = false;
        pointer.pointerPress = nullptr;
        pointer.rawPointerPress = nullptr;
    }
    if (pointer.delta.sqrMagnitude() > 0.0f && pointer.pointerDrag)
        ExecuteEvents::Execute<IDragHandler>(pointer.pointerDrag.get(), pointer, &IDragHandler::OnDrag);
}

void EventSystem::DeselectIfSelectionChanged(GameObject* over) {
    GameObject* selectable = ExecuteEvents::GetEventHandler<Selectable>(over);
    if (selectable != selected_.get())
        selected_ = nullptr;
}

}  // namespace engine
