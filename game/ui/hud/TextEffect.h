// TextEffect: a floating HUD text (money, healing, armor picked up, the respawn's money): Init shows it at
// its start position with the text; it then rises by _speed canvas units per second of game time and
// hides itself once _delayTime seconds have passed.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class TextEffect : public engine::MonoBehaviour {
public:
    float _speed = 40.0f;
    // The text element; the one on this object when not set.
    engine::Ref<engine::Text> _text;
    // Where each start puts the text (its anchored position).
    engine::Vector2 _firstPosition;
    float _delayTime = 1.5f;

    void Awake() override;
    void Update() override;

    // Shows the text from its start position and restarts the clock.
    void Init(const std::string& des);
    const std::string& Text() const { return text; }

    static void Describe(engine::TypeBuilder<TextEffect>& t);

private:
    // Runtime state
    engine::Ref<engine::RectTransform> rect;
    std::string text;
    float _time = 0.0f;
};

}  // namespace game
