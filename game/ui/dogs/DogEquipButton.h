// DogEquipButton: one slot button of the dog shop's equip dialog: its slot, the text naming the dog in it
// (its child "TextDescription"), and the dialog's click handler, called after the button's own click.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/gameplay/dogs/DogSlot.h"

namespace engine {
class Text;
}

namespace game {

class DogEquipButton : public engine::MonoBehaviour {
public:
    DogSlot Slot = DogSlot::None;
    std::function<void(DogEquipButton*)> Click;

    void Awake() override;
    void OnClick();

    std::string Description() const;
    void SetDescription(const std::string& text);

    static void Describe(engine::TypeBuilder<DogEquipButton>& t);

private:
    // Runtime state
    engine::Ref<engine::Text> textDescription;
};

}  // namespace game
