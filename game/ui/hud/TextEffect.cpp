#include "game/ui/hud/TextEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void TextEffect::Init(const std::string& value) {
    text = value;
    gameObject()->SetActive(true);
    if (auto* label = GetComponent<engine::Text>())
        label->SetText(value);
}

}  // namespace game
