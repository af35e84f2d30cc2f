/*
 * Play takes the clip as an argument, so one method serves all the clip fields and callers choose
 * among them; a field left empty simply makes its event silent.
 */
#include "game/ui/shops/ShopSounds.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"

namespace game {

void ShopSounds::Describe(engine::TypeBuilder<ShopSounds>& t) {
    engine::Field(t, "slideSound", &ShopSounds::slideSound);
    engine::Field(t, "buySound", &ShopSounds::buySound);
    engine::Field(t, "NoMoneySound", &ShopSounds::NoMoneySound);
}

void ShopSounds::Awake() {
    audioSource = gameObject()->GetComponent<engine::AudioSource>();
}

void ShopSounds::Play(const std::shared_ptr<engine::AudioClip>& sound) {
    if (audioSource && sound)
        audioSource->PlayOneShot(sound, 1.0f);
}

}  // namespace game
