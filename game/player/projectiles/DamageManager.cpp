/*
 * Wears down an object's hit points and ends it when they run out. ApplyDamage plays one random
 * sound, subtracts the damage and hands over to Dead, which leaves the effect and destroys the
 * object.
 */
#include "game/player/projectiles/DamageManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"

namespace game {

void DamageManager::Describe(engine::TypeBuilder<DamageManager>& t) {
    engine::Field(t, "HitSound", &DamageManager::HitSound);
    engine::Field(t, "Effect", &DamageManager::Effect);
    engine::Field(t, "HP", &DamageManager::HP);
}

void DamageManager::ApplyDamage(int damage) {
    if (HP < 0)
        return;
    if (!HitSound.empty())
        engine::AudioSource::PlayClipAtPoint(
            HitSound[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(HitSound.size())))],
            transform()->position());
    HP -= damage;
    if (HP < 1)
        Dead();
}

void DamageManager::Dead() {
    if (Effect)
        engine::Instantiate(Effect.get(), transform()->position(), transform()->rotation());
    engine::Object::Destroy(gameObject());
    // Sent after Destroy, so this order relies on the object staying usable until the call is
    // over.
    gameObject()->SendMessage("OnDead", {}, false);
}

}  // namespace game
