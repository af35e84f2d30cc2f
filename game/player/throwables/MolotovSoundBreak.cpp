/*
 * Plays two sounds in sequence from one audio source: OnEnable plays the first and sets a
 * deadline, and Update plays the second once that has passed.
 */
#include "game/player/throwables/MolotovSoundBreak.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"

namespace game {

void MolotovSoundBreak::Describe(engine::TypeBuilder<MolotovSoundBreak>& t) {
    engine::Field(t, "impactsGlass", &MolotovSoundBreak::impactsGlass);
    engine::Field(t, "Fire", &MolotovSoundBreak::Fire);
}

void MolotovSoundBreak::OnEnable() {
    audioSource = GetComponent<engine::AudioSource>();
    // Range excludes its upper bound: five clips give choices = 3 and an index of 0 to 2, and an
    // empty list skips the draw.
    const int choices = std::min(static_cast<int>(impactsGlass.size()), 3);
    if (audioSource && choices > 0)
        if (const auto& clip = impactsGlass[static_cast<size_t>(engine::Random::Range(0, choices))])
            audioSource->PlayOneShot(clip);
    fireAt = engine::Time::time() + FireDelay;
}

void MolotovSoundBreak::Update() {
    if (fireAt < 0.0f || engine::Time::time() < fireAt)
        return;
    // A negative time means nothing is pending, so the fire sounds once per enabling.
    fireAt = -1.0f;
    if (audioSource && Fire)
        audioSource->PlayOneShot(Fire);
}

}  // namespace game
