/*
 * Scatters debris around a point when the component starts. Start plays one random sound, then
 * spawns Num copies of Prefab, each with its own offset, rotation, size and push, and gives each a
 * timed end. Without a Prefab only the sound is left.
 */
#include "game/player/projectiles/ExplosionObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"

namespace game {

using engine::Random;

void ExplosionObject::Describe(engine::TypeBuilder<ExplosionObject>& t) {
    engine::Field(t, "Force", &ExplosionObject::Force);
    engine::Field(t, "Prefab", &ExplosionObject::Prefab);
    engine::Field(t, "Num", &ExplosionObject::Num);
    engine::Field(t, "Scale", &ExplosionObject::Scale);
    engine::Field(t, "Sounds", &ExplosionObject::Sounds);
    engine::Field(t, "LifeTimeObject", &ExplosionObject::LifeTimeObject);
    engine::Field(t, "RandomScale", &ExplosionObject::RandomScale);
}

void ExplosionObject::Start() {
    const engine::Vector3 position = transform()->position();
    if (!Sounds.empty())
        engine::AudioSource::PlayClipAtPoint(
            Sounds[static_cast<size_t>(Random::Range(0, static_cast<int>(Sounds.size())))], position);
    if (!Prefab)
        return;
    for (int i = 0; i < Num; ++i) {
        // Whole numbers are drawn and divided by 10, which gives steps of a tenth. The vertical
        // range reaches further up than down, so the pieces gather slightly above the centre.
        const engine::Vector3 offset(static_cast<float>(Random::Range(-10, 10)) / 10.0f,
                                     static_cast<float>(Random::Range(-10, 20)) / 10.0f,
                                     static_cast<float>(Random::Range(-10, 10)) / 10.0f);
        engine::GameObject* piece = engine::Instantiate(Prefab.get(), position + offset, Random::rotation());
        engine::Object::Destroy(piece, LifeTimeObject);
        // A random size is a whole number drawn from 1 up to Scale; a result of 0 or less leaves
        // the piece at the size it was spawned with.
        const int scale = RandomScale ? Random::Range(1, Scale) : Scale;
        if (scale > 0)
            piece->transform()->SetLocalScale(engine::Vector3::one * static_cast<float>(scale));
        // A Force.x of 50 gives a push between -5 and 5 on that axis; pieces without a rigid body
        // are not pushed.
        if (auto* body = piece->GetComponent<engine::Rigidbody>())
            body->AddForce(engine::Vector3(Random::Range(-Force.x, Force.x), Random::Range(-Force.y, Force.y),
                                           Random::Range(-Force.z, Force.z)) /
                           10.0f);
    }
}

}  // namespace game
