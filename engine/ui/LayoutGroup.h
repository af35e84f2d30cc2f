// Layout groups place the active children of their object: in a row (HorizontalLayoutGroup), a column
// (VerticalLayoutGroup) or a grid of equal cells (GridLayoutGroup), inside the padding, the block aligned by
// childAlignment. Rows and columns keep each child's size; the grid gives each child the cell size. The
// canvases lay out before the event system's pass and before the GUI pass; SetLayout lays out at once.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    static void Describe(TypeBuilder<RectOffset>& t);
};

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayout() = 0;

    void Awake() override;
    // Enabled groups are known to the UI system, so that a canvas lays out its groups without walking its
    // whole tree.
    void OnEnable() override;
    void OnDisable() override;

protected:
    // The active children with a rect transform, in hierarchy order.
    std::vector<RectTransform*> rectChildren() const;
    // The inner size of the own rectangle (without padding).
    Vector2 ContentArea() const;
    // Where a block of this size starts inside the padding, measured from the top-left corner downward.
    Vector2 BlockStart(const Vector2& block) const;
    // Puts a child with its top-left corner at (x, y) from the own top-left corner (y downward).
    static void PlaceChild(RectTransform* child, float x, float y, const Vector2& size);
    // 0, 0.5 or 1 for the alignment along an axis (0 horizontal from the left, 1 vertical from the top).
    float AlignmentFactor(int axis) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;

protected:
    void Lay(int axis);
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void SetLayout() override { Lay(0); }
    static void Describe(TypeBuilder<HorizontalLayoutGroup>& t);
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void SetLayout() override { Lay(1); }
    static void Describe(TypeBuilder<VerticalLayoutGroup>& t);
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
    friend EnumNames<Constraint> DescribeEnum(Constraint);

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    static void Describe(TypeBuilder<GridLayoutGroup>& t);
};

}  // namespace engine
