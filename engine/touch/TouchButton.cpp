#include "engine/touch/TouchButton.h"

#include "engine/data/Field.h"

namespace engine {

void TouchButton::Describe(TypeBuilder<TouchButton>& t) {
    t.Base<TouchControl>();
    Field(t, "normalSprite", &TouchButton::normalSprite_);
    Field(t, "pressedSprite", &TouchButton::pressedSprite_);
    Field(t, "normalColor", &TouchButton::normalColor_);
    Field(t, "pressedColor", &TouchButton::pressedColor_);
    Field(t, "onPressed", &TouchButton::onPressed);
}

}  // namespace engine
