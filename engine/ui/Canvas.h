// Canvas: the root of a screen-space UI tree. Its rectangle is the screen divided by the scale factor (a
// CanvasScaler beside it scales the canvas with the screen); its
// graphics draw in hierarchy order (later on top), and canvases with a higher sorting order draw over
// those with a lower one. A canvas under another canvas is part of the outer one.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0 };

class Canvas : public Behaviour {
public:
    RenderMode renderMode() const { return RenderMode::ScreenSpaceOverlay; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Canvas units are screen pixels divided by it; an enabled CanvasScaler beside the canvas decides it
    // for the screen's size now.
    float scaleFactor() const;
    void SetScaleFactor(float factor) { scaleFactor_ = factor > 0.0f ? factor : 1.0f; }
    bool isRootCanvas() const;
    Canvas* rootCanvas();

    // The enabled graphics below the canvas, active ones only, in drawing order.
    std::vector<Graphic*> GraphicsInDrawOrder() const;
    // Lays out every enabled layout group of the enabled canvases, parents before children.
    static void ForceUpdateCanvases();
    void UpdateLayout();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Canvas>& t);

private:
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
