/*
 * Passes a click on to whichever handler was put in Click and reads or writes the label of a child
 * text. A missing child or an unset handler turns these calls into no-ops.
 */
#include "game/ui/dogs/DogEquipButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace game {

void DogEquipButton::Describe(engine::TypeBuilder<DogEquipButton>& t) {
    t.Method("OnClick", &DogEquipButton::OnClick);
}

// The label is looked up here, so before Awake SetDescription changes nothing and Description
// returns an empty string.
void DogEquipButton::Awake() {
    if (engine::Transform* child = transform()->Find("TextDescription"))
        textDescription = child->gameObject()->GetComponent<engine::Text>();
}

void DogEquipButton::OnClick() {
    if (Click)
        Click(this);
}

std::string DogEquipButton::Description() const {
    return textDescription ? textDescription->text() : std::string();
}

void DogEquipButton::SetDescription(const std::string& text) {
    if (textDescription)
        textDescription->SetText(text);
}

}  // namespace game
