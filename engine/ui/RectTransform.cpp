#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    Field(t, "anchorMin", &RectTransform::anchorMin_);
    Field(t, "anchorMax", &RectTransform::anchorMax_);
    Field(t, "anchoredPosition", &RectTransform::anchoredPosition_);
    Field(t, "sizeDelta", &RectTransform::sizeDelta_);
    Field(t, "pivot", &RectTransform::pivot_);
}

RectTransform* RequireRectTransform(Component& component) {
    GameObject* object = component.gameObject();
    if (!object)
        return nullptr;
    if (auto* rect = object->GetComponent<RectTransform>())
        return rect;
    return object->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform() ? transform()->parent() : nullptr;
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* canvas = t->GetComponent<Canvas>())
            found = canvas;
    return found;
}

bool RectTransform::IsRootCanvas() const {
    auto* canvas = GetComponent<Canvas>();
    return canvas && canvas->isRootCanvas();
}

void RectTransform::ParentFrame(Rect& parentRect, Mapping& parentMap) const {
    if (RectTransform* parent = this->parentRect()) {
        const Layout& frame = parent->layout();
        parentRect = frame.rect;
        parentMap = frame.map;
    } else {
        parentRect =
            Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        parentMap = Mapping{};
    }
}

Vector2 RectTransform::Size(const Rect& parent) const {
    return Vector2::Scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

const RectTransform::Layout& RectTransform::layout() const {
    LayoutKey key{anchorMin_, anchorMax_, anchoredPosition_, sizeDelta_, pivot_};
    key.pose = transform() ? transform()->poseVersion() : 0;
    const Canvas* canvas = GetComponent<Canvas>();
    key.rootCanvas = canvas && canvas->isRootCanvas();
    RectTransform* parent = key.rootCanvas ? nullptr : parentRect();
    if (parent) {
        parent->layout();
        key.parent = parent;
        key.parentRevision = parent->revision_;
    } else {
        key.screenWidth = Screen::width();
        key.screenHeight = Screen::height();
        key.scaleFactor = key.rootCanvas ? canvas->scaleFactor() : 0.0f;
    }
    if (layoutKnown_ && key == layoutKey_)
        return layout_;

    Layout result;
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (key.rootCanvas) {
        const float factor = key.scaleFactor;
        const Vector2 size = screen / factor;
        result.rect = Rect(-Vector2::Scale(pivot_, size), size);
        result.map = Mapping{Vector2::Scale(pivot_, screen), Vector2(factor, factor)};
    } else {
        Rect parentRect(0.0f, 0.0f, screen.x, screen.y);
        Mapping parentMap;
        if (parent) {
            parentRect = parent->layout_.rect;
            parentMap = parent->layout_.map;
        }
        const Vector2 size = Size(parentRect);
        result.rect = Rect(-Vector2::Scale(pivot_, size), size);
        const Vector2 low = parentRect.min() + Vector2::Scale(parentRect.size(), anchorMin_);
        const Vector2 high = parentRect.min() + Vector2::Scale(parentRect.size(), anchorMax_);
        const Vector2 reference = low + Vector2::Scale(high - low, pivot_);
        const Vector3 scale = transform() ? transform()->localScale() : Vector3::one;
        result.map = Mapping{parentMap.Apply(reference + anchoredPosition_),
                             Vector2::Scale(parentMap.scale, Vector2(scale.x, scale.y))};
    }
    layout_ = result;
    layoutKey_ = key;
    layoutKnown_ = true;
    ++revision_;
    return layout_;
}

Rect RectTransform::rect() const {
    return layout().rect;
}

RectTransform::Mapping RectTransform::ToScreen() const {
    return layout().map;
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

void RectTransform::SetOffsetMin(const Vector2& v) {
    const Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one - pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    const Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parent;
    Mapping map;
    ParentFrame(parent, map);
    const int i = static_cast<int>(axis);
    sizeDelta_[i] = size - parent.size()[i] * (anchorMax_[i] - anchorMin_[i]);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Layout& l = layout();
    const Rect r = l.rect;
    const Mapping m = l.map;
    return {Vector3(m.Apply({r.xMin(), r.yMin()})), Vector3(m.Apply({r.xMin(), r.yMax()})),
            Vector3(m.Apply({r.xMax(), r.yMax()})), Vector3(m.Apply({r.xMax(), r.yMin()}))};
}

Rect RectTransform::worldRect() const {
    const auto c = GetWorldCorners();
    const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
    const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

Vector3 RectTransform::position() const {
    return Vector3(ToScreen().origin);
}

void RectTransform::SetPosition(const Vector3& screenPoint) {
    if (IsRootCanvas())
        return;
    Rect parent;
    Mapping parentMap;
    ParentFrame(parent, parentMap);
    const Vector2 delta = Vector2(screenPoint) - ToScreen().origin;
    const Vector2 scale = parentMap.scale;
    anchoredPosition_ +=
        Vector2(scale.x != 0.0f ? delta.x / scale.x : 0.0f, scale.y != 0.0f ? delta.y / scale.y : 0.0f);
}

}  // namespace engine
