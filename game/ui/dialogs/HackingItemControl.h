// HackingItemControl: one symbol of the hacking mini-game, in the sequence row (read-only) or in the
// options grid (clickable).
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/services/Event.h"

namespace game {

class HackingItemControl : public engine::MonoBehaviour {
public:
    Event<HackingItemControl*> OnClick;

    // Finds its button and images; a read-only control gets no clicks and no background.
    void Initialize(bool isReadOnly);
    // Shows the image exactly when a picture is set.
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    engine::Sprite* Sprite() const { return sprite.get(); }

    engine::Button* GetButton() const { return button.get(); }

private:
    void OnButtonClick() { OnClick.Raise(this); }

    // Runtime state
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> imageBG;
    std::shared_ptr<engine::Sprite> sprite;
};

}  // namespace game
