// CanvasScaler: how a canvas's units follow the screen. With ScaleWithScreenSize the canvas is laid out
// for the reference resolution and scaled to the screen, matching its width (0), its height (1) or a
// blend of the two (in logarithmic steps), so a HUD made for 1280 x 720 covers the same share of any
// screen; ConstantPixelSize keeps the canvas's own scale factor. It sits beside the Canvas, which asks it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/EnumNames.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
EnumNames<CanvasScaleMode> DescribeEnum(CanvasScaleMode);

class CanvasScaler : public Behaviour {
public:
    CanvasScaleMode uiScaleMode = CanvasScaleMode::ConstantPixelSize;
    Vector2 referenceResolution = Vector2(800, 600);
    float matchWidthOrHeight = 0.0f;
    // Pixels per canvas unit with ConstantPixelSize.
    float scaleFactor = 1.0f;

    // The canvas's scale factor on a screen of this size.
    float ScaleFactorFor(float screenWidth, float screenHeight) const;

    static void Describe(TypeBuilder<CanvasScaler>& t);
};

}  // namespace engine
