// TouchButton: an on-screen button, held while its finger is down. Its look (normal and pressed images and
// colours) is data the HUD may swap at run time. onPressed calls its listeners (persistent ones from data)
// in the frame the button goes down, by its finger or by one of its keys.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/touch/TouchControl.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class TouchButton : public TouchControl {
public:
    Sprite* normalSprite() const { return normalSprite_.get(); }
    void SetNormalSprite(Sprite* sprite) { normalSprite_ = sprite; }
    Sprite* pressedSprite() const { return pressedSprite_.get(); }
    void SetPressedSprite(Sprite* sprite) { pressedSprite_ = sprite; }
    Color normalColor() const { return normalColor_; }
    void SetNormalColor(const Color& color) { normalColor_ = color; }
    Color pressedColor() const { return pressedColor_; }
    void SetPressedColor(const Color& color) { pressedColor_ = color; }

    // What is drawn now.
    Sprite* currentSprite() const { return held() ? pressedSprite() : normalSprite(); }
    Color currentColor() const { return held() ? pressedColor_ : normalColor_; }

    UIEvent<> onPressed;

    static void Describe(TypeBuilder<TouchButton>& t);

private:
    Ref<Sprite> normalSprite_;
    Ref<Sprite> pressedSprite_;
    Color normalColor_ = Color::white;
    Color pressedColor_ = Color::white;
};

}  // namespace engine
