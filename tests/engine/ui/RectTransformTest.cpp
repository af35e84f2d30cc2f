#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/ui/UITestSupport.h"

using namespace engine;
using ui_test::UITest;

namespace {

struct Layout {
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;  // screen pixels
};

TEST_F(UITest, AnchorsPivotPositionAndSizePlaceTheRectangleInTheParent) {
    const Layout cases[] = {
        // A point anchor at the centre, pivot at the centre: centred on the screen.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 275, 100, 50}},
        // Top-right corner, pivot top-right, pulled in by 10.
        {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100}, {590, 490, 200, 100}},
        // Stretched across the full width with 20 left and right, 40 high at the bottom.
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-40, 40}, {20, 0, 760, 40}},
        // Stretched both ways over the top half.
        {{0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 300, 800, 300}},
    };
    GameObject* o = Make("o", canvasObject);
    auto* rect = o->AddComponent<RectTransform>();
    for (const Layout& c : cases) {
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetAnchoredPosition(c.position);
        rect->SetSizeDelta(c.size);
        const Rect r = rect->worldRect();
        EXPECT_EQ(r, c.expected) << r.x << " " << r.y << " " << r.width << " " << r.height;
    }
}

TEST_F(UITest, NestedRectanglesScaleAndTheCanvasScaleFactorCombine) {
    canvas->SetScaleFactor(2.0f);  // the canvas is 400 x 300 units
    GameObject* panel = Place("panel", {100, 50, 200, 100});
    auto* child = Place("child", {10, 10, 20, 20}, panel)->GetComponent<RectTransform>();
    EXPECT_EQ(panel->GetComponent<RectTransform>()->worldRect(), Rect(200, 100, 400, 200));
    EXPECT_EQ(child->worldRect(), Rect(220, 120, 40, 40));
    panel->transform()->SetLocalScale({0.5f, 0.5f, 1});  // about the panel's pivot (its lower-left corner)
    EXPECT_EQ(child->worldRect(), Rect(210, 110, 20, 20));
    const auto corners = child->GetWorldCorners();
    EXPECT_EQ(corners[1], Vector3(210, 130, 0));  // top-left
    EXPECT_EQ(corners[3], Vector3(230, 110, 0));  // bottom-right
}

TEST_F(UITest, SizesAndPositionsCanBeSetInScreenTermsKeepingTheAnchors) {
    GameObject* bar = Make("bar", canvasObject);
    auto* rect = bar->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0.5f, 0});  // spans half the width
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({0, 10});
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_EQ(rect->sizeDelta(), Vector2(-300, 10));
    EXPECT_EQ(rect->rect().width, 100.0f);
    EXPECT_EQ(rect->anchorMax(), Vector2(0.5f, 0));
    rect->SetPosition({50, 70, 0});
    EXPECT_EQ(rect->worldRect(), Rect(50, 70, 100, 10));
    rect->SetOffsetMin({5, 5});
    EXPECT_EQ(rect->worldRect(), Rect(5, 5, 145, 75));
    rect->SetOffsetMax({-395, 20});
    EXPECT_EQ(rect->worldRect(), Rect(5, 5, 0, 15));
}

TEST_F(UITest, AKeptRectangleFollowsEveryChangeItDependsOn) {
    GameObject* panel = Place("panel", {100, 50, 200, 100});
    auto* panelRect = panel->GetComponent<RectTransform>();
    GameObject* middle = Make("middle", panel);
    auto* middleRect = middle->AddComponent<RectTransform>();  // spans the panel, pivot at its centre
    middleRect->SetAnchorMin({0, 0});
    middleRect->SetAnchorMax({1, 1});
    middleRect->SetSizeDelta({0, 0});
    auto* leaf = Place("leaf", {10, 10, 20, 20}, middle)->GetComponent<RectTransform>();
    // Another panel hanging from the screen's top-right corner.
    auto* corner = Place("corner", {-200, -200, 100, 100})->GetComponent<RectTransform>();
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    EXPECT_EQ(leaf->worldRect(), Rect(110, 60, 20, 20));
    struct Change {
        const char* what;
        std::function<void()> make;
        Rect expected;
    };
    const Change changes[] = {
        {"the panel moves",
         [&] {
             panelRect->SetAnchoredPosition({200, 50});
         },
         {210, 60, 20, 20}},
        {"the middle part is scaled about its centre",
         [&] {
             middle->transform()->SetLocalScale({2, 2, 1});
         },
         {120, 20, 40, 40}},
        {"the leaf gets another parent",
         [&] { leaf->transform()->SetParent(corner->transform(), false); },
         {610, 410, 20, 20}},
        {"the canvas scales", [&] { canvas->SetScaleFactor(2.0f); }, {420, 220, 40, 40}},
        {"the screen changes", [&] { Screen::SetResolution(400, 300); }, {20, -80, 40, 40}},
        {"the leaf's own size changes",
         [&] {
             leaf->SetSizeDelta({5, 5});
         },
         {20, -80, 10, 10}},
    };
    for (const Change& c : changes) {
        c.make();
        const Rect r = leaf->worldRect();
        EXPECT_EQ(r, c.expected) << c.what << ": " << r.x << " " << r.y << " " << r.width << " " << r.height;
    }
}

TEST_F(UITest, WidgetsGetARectTransformAndFindTheirRootCanvas) {
    GameObject* inner = Make("inner", canvasObject);
    inner->AddComponent<Canvas>();
    GameObject* label = Make("label", inner);
    auto* text = label->AddComponent<Text>();
    ASSERT_NE(text->rectTransform(), nullptr);
    EXPECT_EQ(text->canvas(), canvas);
    EXPECT_FALSE(inner->GetComponent<Canvas>()->isRootCanvas());
    EXPECT_EQ(UISystem::Of(runtime).canvases(), std::vector<Canvas*>{canvas});
}

}  // namespace
