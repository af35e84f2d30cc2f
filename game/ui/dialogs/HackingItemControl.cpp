/*
 * Prepares one symbol control and swaps its picture. Initialize has to run before SetSprite,
 * because it finds the image to draw on; without that image a sprite is only stored.
 */
#include "game/ui/dialogs/HackingItemControl.h"

#include "engine/core/GameObject.h"

namespace game {

namespace {
engine::Image* ChildImage(engine::Component* parent, const char* name) {
    engine::Transform* child = parent ? parent->transform()->Find(name) : nullptr;
    return child ? child->gameObject()->GetComponent<engine::Image>() : nullptr;
}
}  // namespace

void HackingItemControl::Initialize(bool isReadOnly) {
    button = GetComponentInChildren<engine::Button>(true);
    // Both images are looked up under the button, so without a button neither is found.
    image = ChildImage(button.get(), "Image");
    imageBG = ChildImage(button.get(), "BG");
    transform()->SetLocalScale(engine::Vector3::one);
    if (isReadOnly) {
        if (button)
            button->SetEnabled(false);
        if (imageBG)
            imageBG->gameObject()->SetActive(false);
    }
    // The listener is added to read-only controls too; their disabled button is what keeps clicks
    // away.
    if (button)
        button->onClick.AddListener(this, &HackingItemControl::OnButtonClick);
}

void HackingItemControl::SetSprite(std::shared_ptr<engine::Sprite> value) {
    sprite = std::move(value);
    if (!image)
        return;
    image->SetSprite(sprite.get());
    image->gameObject()->SetActive(sprite != nullptr);
}

}  // namespace game
