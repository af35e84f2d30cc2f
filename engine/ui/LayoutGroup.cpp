#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

template <typename T>
void DescribeLayout(TypeBuilder<T>& t) {
    Field(t, "padding", &T::padding);
    Field(t, "childAlignment", &T::childAlignment);
}

}  // namespace

void RectOffset::Describe(TypeBuilder<RectOffset>& t) {
    Field(t, "left", &RectOffset::left);
    Field(t, "right", &RectOffset::right);
    Field(t, "top", &RectOffset::top);
    Field(t, "bottom", &RectOffset::bottom);
}

EnumNames<GridLayoutGroup::Constraint> DescribeEnum(GridLayoutGroup::Constraint) {
    return {{GridLayoutGroup::Constraint::Flexible, "Flexible"},
            {GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
            {GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"}};
}

void LayoutGroup::Awake() {
    RequireRectTransform(*this);
}

void LayoutGroup::OnEnable() {
    UISystem::Of(*this).AddLayoutGroup(this);
}

void LayoutGroup::OnDisable() {
    UISystem::Of(*this).RemoveLayoutGroup(this);
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform()->children()) {
        if (!child->gameObject()->activeSelf())
            continue;
        if (auto* rect = child->GetComponent<RectTransform>())
            out.push_back(rect);
    }
    return out;
}

Vector2 LayoutGroup::ContentArea() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    const Vector2 size = rect ? rect->rect().size() : Vector2::zero;
    return {size.x - static_cast<float>(padding.horizontal()),
            size.y - static_cast<float>(padding.vertical())};
}

float LayoutGroup::AlignmentFactor(int axis) const {
    const int a = static_cast<int>(childAlignment);
    return (axis == 0 ? a % 3 : a / 3) * 0.5f;
}

Vector2 LayoutGroup::BlockStart(const Vector2& block) const {
    const Vector2 area = ContentArea();
    return {static_cast<float>(padding.left) + (area.x - block.x) * AlignmentFactor(0),
            static_cast<float>(padding.top) + (area.y - block.y) * AlignmentFactor(1)};
}

void LayoutGroup::PlaceChild(RectTransform* child, float x, float y, const Vector2& size) {
    const Vector2 corner(0.0f, 1.0f);
    child->SetAnchorMin(corner);
    child->SetAnchorMax(corner);
    child->SetSizeDelta(size);
    const Vector2 pivot = child->pivot();
    child->SetAnchoredPosition({x + pivot.x * size.x, -(y + (1.0f - pivot.y) * size.y)});
}

void HorizontalOrVerticalLayoutGroup::Lay(int axis) {
    const auto children = rectChildren();
    const int cross = 1 - axis;
    std::vector<Vector2> sizes;
    Vector2 block;
    for (RectTransform* child : children) {
        sizes.push_back(child->rect().size());
        block[axis] += sizes.back()[axis];
        block[cross] = std::max(block[cross], sizes.back()[cross]);
    }
    if (!children.empty())
        block[axis] += spacing * static_cast<float>(children.size() - 1);
    const Vector2 start = BlockStart(block);
    const Vector2 area = ContentArea();
    const float crossStart = cross == 0 ? static_cast<float>(padding.left) : static_cast<float>(padding.top);
    float along = start[axis];
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 at;
        at[axis] = along;
        at[cross] = crossStart + (area[cross] - sizes[i][cross]) * AlignmentFactor(cross);
        PlaceChild(children[i], at.x, at.y, sizes[i]);
        along += sizes[i][axis] + spacing;
    }
}

void HorizontalLayoutGroup::Describe(TypeBuilder<HorizontalLayoutGroup>& t) {
    DescribeLayout(t);
    Field(t, "spacing", &HorizontalLayoutGroup::spacing);
}

void VerticalLayoutGroup::Describe(TypeBuilder<VerticalLayoutGroup>& t) {
    DescribeLayout(t);
    Field(t, "spacing", &VerticalLayoutGroup::spacing);
}

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& t) {
    DescribeLayout(t);
    Field(t, "cellSize", &GridLayoutGroup::cellSize);
    Field(t, "spacing", &GridLayoutGroup::spacing);
    Field(t, "constraint", &GridLayoutGroup::constraint);
    Field(t, "constraintCount", &GridLayoutGroup::constraintCount);
}

void GridLayoutGroup::SetLayout() {
    const auto children = rectChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0)
        return;
    const int count = std::max(1, constraintCount);
    int columns;
    if (constraint == Constraint::FixedColumnCount) {
        columns = count;
    } else if (constraint == Constraint::FixedRowCount) {
        columns = (n + count - 1) / count;
    } else {
        const float width = ContentArea().x;
        columns = std::max(
            1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    }
    columns = std::min(columns, n);
    const int rows = (n + columns - 1) / columns;
    const Vector2 block(columns * cellSize.x + (columns - 1) * spacing.x,
                        rows * cellSize.y + (rows - 1) * spacing.y);
    const Vector2 start = BlockStart(block);
    for (int i = 0; i < n; ++i) {
        const int column = i % columns, row = i / columns;
        PlaceChild(children[static_cast<size_t>(i)], start.x + column * (cellSize.x + spacing.x),
                   start.y + row * (cellSize.y + spacing.y), cellSize);
    }
}

}  // namespace engine
