#include <gtest/gtest.h>

#include "tests/engine/ui/UITestSupport.h"

using namespace engine;
using ui_test::UITest;

namespace {

std::vector<Rect> ChildRects(GameObject* parent) {
    std::vector<Rect> out;
    for (Transform* child : parent->transform()->children())
        if (child->gameObject()->activeSelf())
            out.push_back(child->GetComponent<RectTransform>()->worldRect());
    return out;
}

TEST_F(UITest, ARowPlacesItsChildrenLeftToRightInsideThePadding) {
    GameObject* row = Place("row", {100, 100, 300, 100});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->padding = {10, 10, 5, 5};
    layout->spacing = 4;
    Place("a", {0, 0, 50, 20}, row);
    Place("b", {0, 0, 60, 40}, row);
    Place("hidden", {0, 0, 60, 40}, row)->SetActive(false);
    Place("c", {0, 0, 30, 90}, row);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(ChildRects(row),
              (std::vector<Rect>{{110, 175, 50, 20}, {164, 155, 60, 40}, {228, 105, 30, 90}}));
    layout->childAlignment = TextAnchor::MiddleCenter;
    layout->SetLayout();
    // The block is 148 wide: centred in the 280 inside the padding.
    EXPECT_EQ(ChildRects(row),
              (std::vector<Rect>{{176, 140, 50, 20}, {230, 130, 60, 40}, {294, 105, 30, 90}}));
}

TEST_F(UITest, AColumnStacksItsChildrenTopDown) {
    GameObject* column = Place("column", {0, 0, 100, 300});
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 10;
    layout->childAlignment = TextAnchor::LowerRight;
    Place("a", {0, 0, 40, 50}, column);
    Place("b", {0, 0, 100, 50}, column);
    Step();  // the frame lays the canvases out
    EXPECT_EQ(ChildRects(column), (std::vector<Rect>{{60, 60, 40, 50}, {0, 0, 100, 50}}));
}

TEST_F(UITest, AGridFillsRowsOfEqualCells) {
    struct Case {
        GridLayoutGroup::Constraint constraint;
        int count;
        int children;
        std::vector<Vector2> corners;  // lower-left corners
    };
    const Case cases[] = {
        // 250 wide fits two 100-wide cells with 20 between them.
        {GridLayoutGroup::Constraint::Flexible, 0, 5, {{0, 200}, {120, 200}, {0, 90}, {120, 90}, {0, -20}}},
        {GridLayoutGroup::Constraint::FixedColumnCount, 3, 4, {{0, 200}, {120, 200}, {240, 200}, {0, 90}}},
        {GridLayoutGroup::Constraint::FixedRowCount, 1, 3, {{0, 200}, {120, 200}, {240, 200}}},
    };
    for (const Case& c : cases) {
        GameObject* grid = Place("grid", {0, 0, 250, 300});
        auto* layout = grid->AddComponent<GridLayoutGroup>();
        layout->cellSize = {100, 100};
        layout->spacing = {20, 10};
        layout->constraint = c.constraint;
        layout->constraintCount = c.count;
        for (int i = 0; i < c.children; ++i)
            Place("cell", {0, 0, 10, 10}, grid);
        layout->SetLayout();
        std::vector<Rect> expected;
        for (const Vector2& corner : c.corners)
            expected.emplace_back(corner, Vector2(100, 100));
        EXPECT_EQ(ChildRects(grid), expected) << static_cast<int>(c.constraint);
        Object::DestroyImmediate(grid);
    }
}

}  // namespace

namespace {

// A HUD laid out for 1280 x 720 keeps its proportions on other screens: the canvas scales with the screen,
// matching width and height half each in logarithmic steps.
TEST_F(UITest, AScalerScalesTheCanvasWithTheScreen) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 0.5f;
    GameObject* button = Place("button", {1280 - 200, 0, 200, 100});  // the lower right corner
    const struct {
        int width, height;
        float factor;
    } cases[] = {
        {1280, 720, 1.0f}, {640, 360, 0.5f}, {2560, 1440, 2.0f}, {2560, 360, 1.0f}, {1280, 1440, 1.41421f}};
    for (const auto& c : cases) {
        Screen::SetResolution(c.width, c.height);
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f) << c.width << " x " << c.height;
        const Rect r = button->GetComponent<RectTransform>()->worldRect();
        EXPECT_NEAR(r.width, 200 * c.factor, 1e-2f);
        EXPECT_NEAR(r.height, 100 * c.factor, 1e-2f);
    }
    // Without it (or with a constant size) the canvas keeps its own factor.
    scaler->uiScaleMode = CanvasScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 2.0f;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    scaler->SetEnabled(false);
    canvas->SetScaleFactor(1.5f);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
}

}  // namespace
