// TextEffect: the floating HUD text (money, healing, armor picked up). Stand-in: Init shows its object with
// the text (on its Text element when it has one); rising and hiding after a delay come with the HUD.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class TextEffect : public engine::MonoBehaviour {
public:
    void Init(const std::string& text);
    const std::string& Text() const { return text; }

private:
    // Runtime state
    std::string text;
};

}  // namespace game
