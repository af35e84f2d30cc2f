#include "game/core/panels/CameraSounds.h"

#include "engine/core/GameObject.h"

namespace game {

void CameraSounds::Awake() {
    engine::Transform* sounds = transform()->Find("Sounds");
    audioSource = sounds ? sounds->gameObject()->GetComponent<engine::AudioSource>() : nullptr;
}

void CameraSounds::PlayOneShot(std::shared_ptr<engine::AudioClip> clip) {
    if (audioSource)
        audioSource->PlayOneShot(std::move(clip));
}

}  // namespace game
