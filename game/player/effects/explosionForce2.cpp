/*
 * Pushes nearby rigid bodies outwards once, a fixed delay after the object starts. Start sets the
 * deadline, and Update waits for it and clears it before calling Push, so later frames do not push
 * again.
 */
#include "game/player/effects/explosionForce2.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void explosionForce2::Describe(engine::TypeBuilder<explosionForce2>& t) {
    engine::Field(t, "radius", &explosionForce2::radius);
    engine::Field(t, "power", &explosionForce2::power);
    engine::Field(t, "waitTime", &explosionForce2::waitTime);
    engine::Field(t, "damage", &explosionForce2::damage);
    engine::Field(t, "explodeSounds", &explosionForce2::explodeSounds);
    engine::Field(t, "Timeoff", &explosionForce2::Timeoff);
}

void explosionForce2::Start() {
    pushAt = engine::Time::time() + Delay;
}

void explosionForce2::Update() {
    // A negative time means not armed yet or already pushed.
    if (pushAt < 0.0f || engine::Time::time() < pushAt)
        return;
    pushAt = -1.0f;
    Push();
}

void explosionForce2::Push() {
    myaudio = GetComponent<engine::AudioSource>();
    // The wait counts from the push, so with the defaults the object goes 1 + 5 = 6 seconds after
    // Start.
    if (!Timeoff)
        engine::Object::Destroy(gameObject(), waitTime);
    const engine::Vector3 explosionPos = transform()->position();
    for (engine::Collider* collider : engine::Physics::OverlapSphere(explosionPos, radius))
        if (engine::Rigidbody* body = collider->attachedRigidbody())
            body->AddExplosionForce(power * PowerScale, explosionPos, radius, 3.0f);
}

}  // namespace game
