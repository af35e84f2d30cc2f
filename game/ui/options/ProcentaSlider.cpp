/*
 * Shows a slider's value as a rounded number with a percent sign, in the text set from data or,
 * failing that, the one Awake finds on the same object.
 */
#include "game/ui/options/ProcentaSlider.h"

#include <cmath>
#include <string>

#include "engine/data/Field.h"
#include "engine/ui/Text.h"

namespace game {

void ProcentaSlider::Describe(engine::TypeBuilder<ProcentaSlider>& t) {
    engine::Field(t, "textComponent", &ProcentaSlider::textComponent);
    engine::Field(t, "multipleCoof", &ProcentaSlider::multipleCoof);
    t.Method("SetSliderValue", &ProcentaSlider::SetSliderValue);
}

void ProcentaSlider::Awake() {
    if (!textComponent)
        textComponent = GetComponent<engine::Text>();
}

void ProcentaSlider::SetSliderValue(float sliderValue) {
    // The product in double, so 0.125 x 100 is exactly 12.5 and rounds to 12.
    const double percent = std::nearbyint(static_cast<double>(sliderValue) * multipleCoof);
    // The cast removes the decimals that to_string would print for a double: 0.375 gives 37.5,
    // rounds to 38 and shows as "38 %".
    if (textComponent)
        textComponent->SetText(std::to_string(static_cast<long long>(percent)) + " %");
}

}  // namespace game
