#include <gtest/gtest.h>

#include "tests/engine/ui/UITestSupport.h"

using namespace engine;
using ui_test::UITest;

namespace {

// Writes down every pointer event it gets.
class PointerProbe : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    std::vector<std::string>* calls = nullptr;
    void Note(const char* what) { calls->push_back(gameObject()->name() + " " + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData& e) override {
        calls->push_back(Format("{0} drag {1} {2}", gameObject()->name(), e.delta.x, e.delta.y));
    }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

class PointerEventTest : public UITest {
protected:
    PointerProbe* Probe(const std::string& name, Rect r, GameObject* parent = nullptr) {
        auto* p = Widget<PointerProbe>(name, r, parent);
        p->calls = &calls;
        return p;
    }
    std::vector<std::string> calls;
};

TEST_F(PointerEventTest, TheTopmostTargetInDrawOrderTakesTheClick) {
    Probe("back", {100, 100, 200, 200});
    Probe("front", {150, 150, 200, 200});  // a later sibling draws on top
    Click({200, 200});
    Click({120, 120});
    EXPECT_EQ(calls, (std::vector<std::string>{"front down", "front up", "front click", "back down",
                                               "back up", "back click"}));
}

TEST_F(PointerEventTest, SortingOrderDecidesBetweenCanvasesBeforeTheHierarchy) {
    Probe("main", {0, 0, 400, 400});
    GameObject* other = Make("Other");  // enabled after the main canvas
    auto* otherCanvas = other->AddComponent<Canvas>();
    Probe("other", {0, 0, 400, 400}, other);
    otherCanvas->SetSortingOrder(-1);
    Click({10, 10});
    otherCanvas->SetSortingOrder(5);
    Click({10, 10});
    EXPECT_EQ(calls, (std::vector<std::string>{"main down", "main up", "main click", "other down", "other up",
                                               "other click"}));
    EXPECT_EQ(UISystem::Of(runtime).GraphicsInDrawOrder().back()->gameObject()->name(), "other");
}

TEST_F(PointerEventTest, EventsGoToTheNearestHandlerUpward) {
    auto* button = Widget<Button>("button", {100, 100, 200, 50});
    std::vector<std::string> clicks;
    button->onClick.AddListener([&] { clicks.push_back("clicked"); });
    GameObject* label = Place("label", {0, 0, 200, 50}, button->gameObject());
    label->AddComponent<Text>()->SetText("Play");
    Click({150, 120});  // lands on the label, which has no handler
    EXPECT_EQ(clicks, std::vector<std::string>{"clicked"});
}

TEST_F(PointerEventTest, AClickNeedsTheReleaseOverThePressedObject) {
    Probe("a", {0, 0, 100, 100});
    Probe("b", {200, 0, 100, 100});
    MouseDown({50, 50});
    Frame({InputEvent::MouseMove({55, 50})});  // under the drag threshold: no drag
    MouseUp({250, 50});
    EXPECT_EQ(calls, (std::vector<std::string>{"a down", "a up"}));
}

TEST_F(PointerEventTest, DraggingBeginsPastTheThresholdAndEndsOnRelease) {
    Probe("panel", {0, 0, 400, 400});
    MouseDown({100, 100});
    Frame({InputEvent::MouseMove({105, 100})});
    Frame({InputEvent::MouseMove({112, 100})});
    Frame({InputEvent::MouseMove({120, 104})});
    MouseUp({120, 104});
    EXPECT_EQ(calls, (std::vector<std::string>{"panel down", "panel begin", "panel drag 7 0",
                                               "panel drag 8 4", "panel up", "panel click", "panel end"}));
}

// Takes drags but no clicks, like a scroll area.
class DragArea : public Behaviour, public IDragHandler {
public:
    int drags = 0;
    void OnDrag(PointerEventData&) override { ++drags; }
};

TEST_F(PointerEventTest, DraggingAnotherObjectThanThePressedOneCancelsItsClick) {
    auto* area = Widget<DragArea>("area", {0, 0, 400, 400});
    auto* button = Widget<Button>("button", {50, 50, 100, 50}, area->gameObject());
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    MouseDown({60, 60});
    EXPECT_TRUE(button->IsPressed());
    Frame({InputEvent::MouseMove({80, 60})});
    EXPECT_FALSE(button->IsPressed());
    MouseUp({80, 60});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(area->drags, 1);
    Click({60, 60});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventTest, TargetsThatLetThePointerThrough) {
    auto* back = Widget<Button>("back", {0, 0, 300, 300});
    int backClicks = 0;
    back->onClick.AddListener([&] { ++backClicks; });
    struct Case {
        const char* what;
        std::function<void(GameObject*)> setUp;
        int expectedBackClicks;
    };
    const Case cases[] = {
        {"a plain image blocks", [](GameObject*) {}, 0},
        {"no raycast target", [](GameObject* o) { o->GetComponent<Image>()->SetRaycastTarget(false); }, 1},
        {"a group that does not block",
         [](GameObject* o) { o->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, 1},
        {"a group that blocks but is not interactable",
         [](GameObject* o) { o->AddComponent<CanvasGroup>()->SetInteractable(false); }, 0},
        {"a fully transparent group still blocks",
         [](GameObject* o) { o->AddComponent<CanvasGroup>()->SetAlpha(0); }, 0},
        {"an inactive object", [](GameObject* o) { o->SetActive(false); }, 1},
        {"a disabled image", [](GameObject* o) { o->GetComponent<Image>()->SetEnabled(false); }, 1},
    };
    for (const Case& c : cases) {
        GameObject* cover = Place("cover", {0, 0, 300, 300});
        cover->AddComponent<Image>();
        c.setUp(cover);
        backClicks = 0;
        Click({10, 10});
        EXPECT_EQ(backClicks, c.expectedBackClicks) << c.what;
        Object::DestroyImmediate(cover);
    }
}

TEST_F(PointerEventTest, AGroupThatIsNotInteractableSilencesTheWidgetsBelowIt) {
    GameObject* panel = Place("panel", {0, 0, 400, 400});
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* button = Widget<Button>("button", {0, 0, 100, 100}, panel);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    group->SetInteractable(false);
    Click({10, 10});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    panel->AddComponent<CanvasGroup>();  // a second group does not undo the first
    Click({10, 10});
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    Click({10, 10});
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Click({10, 10});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventTest, TwoFingersPressTwoButtonsAtOnce) {
    auto* left = Widget<Button>("left", {0, 0, 100, 100});
    auto* right = Widget<Button>("right", {600, 0, 100, 100});
    std::vector<std::string> clicks;
    left->onClick.AddListener([&] { clicks.push_back("left"); });
    right->onClick.AddListener([&] { clicks.push_back("right"); });
    Frame({InputEvent::FingerDown(0, {50, 50})});
    Frame({InputEvent::FingerDown(1, {650, 50})});
    EXPECT_TRUE(left->IsPressed());
    EXPECT_TRUE(right->IsPressed());
    EXPECT_TRUE(events->IsPointerOverGameObject(1));
    Frame({InputEvent::FingerUp(1, {650, 50})});
    Frame({InputEvent::FingerUp(0, {50, 50})});
    EXPECT_EQ(clicks, (std::vector<std::string>{"right", "left"}));
    Frame({InputEvent::FingerDown(2, {300, 300}), InputEvent::FingerCancel(2)});
    Frame();
    EXPECT_FALSE(events->IsPointerOverGameObject(2));
}

TEST_F(PointerEventTest, WithNoButtonTheMouseIsNotHitTestedButIsKnownToBeOverAWidgetWhenAsked) {
    Probe("b", {0, 0, 100, 100});
    for (const auto& [at, over] : {std::pair{Vector2(50, 50), true}, std::pair{Vector2(300, 300), false},
                                   std::pair{Vector2(99, 1), true}}) {
        Frame({InputEvent::MouseMove(at)});
        EXPECT_EQ(events->IsPointerOverGameObject(-1), over) << at.x << " " << at.y;
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(PointerEventTest, APressSelectsAndAPressElsewhereDeselects) {
    auto* a = Widget<Button>("a", {0, 0, 100, 100});
    MouseDown({10, 10});
    EXPECT_EQ(a->currentSelectionState(), Selectable::SelectionState::Pressed);
    MouseUp({10, 10});
    EXPECT_EQ(a->currentSelectionState(), Selectable::SelectionState::Selected);
    EXPECT_EQ(events->currentSelectedGameObject(), a->gameObject());
    Click({500, 500});
    EXPECT_EQ(a->currentSelectionState(), Selectable::SelectionState::Normal);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
}

TEST_F(PointerEventTest, OnlyTheCurrentEventSystemWorks) {
    Probe("target", {0, 0, 100, 100});
    auto* second = Make("Second")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), events);
    Click({10, 10});
    EXPECT_EQ(calls.size(), 3u);
    events->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), second);
    Click({10, 10});
    EXPECT_EQ(calls.size(), 6u);
}

}  // namespace
