#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/data/Field.h"
#include "engine/math/Mathf.h"

namespace engine {

EnumNames<CanvasScaleMode> DescribeEnum(CanvasScaleMode) {
    return {{CanvasScaleMode::ConstantPixelSize, "ConstantPixelSize"},
            {CanvasScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}};
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& t) {
    Field(t, "uiScaleMode", &CanvasScaler::uiScaleMode);
    Field(t, "referenceResolution", &CanvasScaler::referenceResolution);
    Field(t, "matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    Field(t, "scaleFactor", &CanvasScaler::scaleFactor);
}

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
    if (uiScaleMode == CanvasScaleMode::ConstantPixelSize)
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenWidth <= 0.0f ||
        screenHeight <= 0.0f)
        return 1.0f;
    // Blending the logarithms keeps a match of 0.5 fair to both sides: twice as wide and half as high
    // gives 1.
    const float logWidth = std::log2(screenWidth / referenceResolution.x);
    const float logHeight = std::log2(screenHeight / referenceResolution.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, Mathf::Clamp01(matchWidthOrHeight)));
}

}  // namespace engine
