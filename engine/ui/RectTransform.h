// RectTransform: the 2D layout of a UI object beside its Transform, which keeps the hierarchy. The
// rectangle is placed in the parent's rectangle by anchors (fractions of the parent), a pivot (a fraction of
// the own rectangle), the anchored position (pivot to anchor reference point) and the size delta (size
// beyond the anchors' span). A root canvas's rectangle is the screen. World coordinates of UI are screen
// pixels from the bottom-left corner; the local scale of the Transform scales about the pivot.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& v) { anchorMin_ = v; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& v) { anchorMax_ = v; }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(const Vector2& v) { pivot_ = v; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const Vector2& v) { anchoredPosition_ = v; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& v) { sizeDelta_ = v; }
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& v);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& v);

    // The rectangle in its own space, relative to the pivot.
    Rect rect() const;
    // Sets the size along an axis, keeping the anchors (the size delta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Bottom-left, top-left, top-right, bottom-right, in screen pixels.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The rectangle in screen pixels.
    Rect worldRect() const;
    // The pivot in screen pixels; setting it moves the anchored position.
    Vector3 position() const;
    void SetPosition(const Vector3& screenPoint);
    bool ContainsScreenPoint(const Vector2& screenPoint) const { return worldRect().Contains(screenPoint); }

    // The rect transform of the parent object, if it has one.
    RectTransform* parentRect() const;
    // The root canvas this object is under (its own included), if any.
    Canvas* rootCanvas() const;

    static void Describe(TypeBuilder<RectTransform>& t);

    // Maps own-space points to screen pixels: screen = origin + scale * local.
    struct Mapping {
        Vector2 origin;
        Vector2 scale{1.0f, 1.0f};
        Vector2 Apply(const Vector2& p) const { return origin + Vector2::Scale(scale, p); }
    };
    Mapping ToScreen() const;

private:
    // The resolved rectangle and mapping, kept until something they depend on changes: the own fields, the
    // transform (scale, parent, any move above), the parent's layout, the screen and a root canvas's scale.
    // Checking them looks at each level above once, so a look costs the depth.
    struct Layout {
        Rect rect;
        Mapping map;
    };
    struct LayoutKey {
        Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
        unsigned long long pose = ~0ull;
        const RectTransform* parent = nullptr;
        unsigned long long parentRevision = 0;
        bool rootCanvas = false;
        int screenWidth = 0, screenHeight = 0;
        float scaleFactor = 0.0f;
        bool operator==(const LayoutKey&) const = default;
    };
    const Layout& layout() const;
    // The parent's rectangle and mapping (the screen's without a parent rect transform).
    void ParentFrame(Rect& parentRect, Mapping& parentMap) const;
    Vector2 Size(const Rect& parentRect) const;
    bool IsRootCanvas() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_{0.5f, 0.5f};

    // Runtime state
    mutable Layout layout_;
    mutable LayoutKey layoutKey_;
    mutable bool layoutKnown_ = false;
    mutable unsigned long long revision_ = 0;  // bumped at each recomputation, for the children's keys
};

// The rect transform of a component's object, added when it has none yet.
RectTransform* RequireRectTransform(Component& component);

}  // namespace engine
