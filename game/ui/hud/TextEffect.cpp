/*
 * Plays one short floating text at a time. Init may be called again while a text is up: it puts
 * the element back, replaces the words and restarts the clock that Update checks. At the defaults
 * a text rises 40 units a second for 1.5 s, about 60 units.
 */
#include "game/ui/hud/TextEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void TextEffect::Describe(engine::TypeBuilder<TextEffect>& t) {
    engine::Field(t, "_speed", &TextEffect::_speed);
    engine::Field(t, "_text", &TextEffect::_text);
    engine::Field(t, "_firstPosition", &TextEffect::_firstPosition);
    engine::Field(t, "_delayTime", &TextEffect::_delayTime);
}

void TextEffect::Awake() {
    rect = GetComponent<engine::RectTransform>();
    if (!_text)
        _text = GetComponent<engine::Text>();
}

void TextEffect::Init(const std::string& des) {
    // Activated first, because Update does not run on an inactive object.
    gameObject()->SetActive(true);
    // Under a hidden parent the object has not woken yet.
    if (!rect)
        rect = GetComponent<engine::RectTransform>();
    if (!_text)
        _text = GetComponent<engine::Text>();
    if (rect)
        rect->SetAnchoredPosition(_firstPosition);
    text = des;
    if (_text)
        _text->SetText(des);
    _time = engine::Time::time();
}

void TextEffect::Update() {
    if (rect)
        rect->SetAnchoredPosition(rect->anchoredPosition() +
                                  engine::Vector2(0, _speed * engine::Time::deltaTime()));
    // Measured in game time, so slowing the game keeps the text up longer.
    if (engine::Time::time() - _time > _delayTime)
        gameObject()->SetActive(false);
}

}  // namespace game
