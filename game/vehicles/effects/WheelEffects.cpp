/*
 * Draws the skid of one wheel. While a skid lasts, each EmitTyreSmoke call moves the smoke to the
 * contact point, but only the first one makes a mark. EndSkidTrail hands that mark to a shared
 * scene object, starts its timed removal and stops the smoke. The skidding flag joins the two, so
 * repeating either call neither doubles the mark nor releases it twice.
 */
#include "game/vehicles/effects/WheelEffects.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/data/Field.h"

namespace game {

void WheelEffects::Start() {
    Wheel();
    DetachedParent();
}

engine::WheelCollider* WheelEffects::Wheel() {
    if (!m_WheelCollider)
        m_WheelCollider = GetComponent<engine::WheelCollider>();
    return m_WheelCollider.get();
}

float WheelEffects::Radius() {
    engine::WheelCollider* wheel = Wheel();
    return wheel ? wheel->radius() : 0.0f;
}

engine::GameObject* WheelEffects::DetachedParent() {
    if (engine::GameObject* parent = engine::GameObject::Find(DetachedParentName))
        return parent;
    return engine::GameObject::Create(DetachedParentName);
}

void WheelEffects::EmitTyreSmoke() {
    engine::Transform* wheel = transform();
    // A wheel centre at height 0.3 with radius 0.3 gives a contact at height 0; without a wheel
    // collider the radius is 0 and the centre itself is used.
    const engine::Vector3 contact = wheel->position() - wheel->up() * Radius();
    if (skidParticles) {
        skidParticles->transform()->SetPosition(contact);
        skidParticles->Play();
    }
    if (skidding)
        return;
    skidding = true;
    if (SkidTrailPrefab)
        m_SkidTrail =
            engine::Instantiate(SkidTrailPrefab.get(), contact, engine::Quaternion::identity, wheel);
}

void WheelEffects::EndSkidTrail() {
    if (!skidding)
        return;
    skidding = false;
    if (engine::GameObject* mark = m_SkidTrail.get()) {
        // The mark must leave the wheel, or it would go on moving with it; true keeps its world
        // pose.
        mark->transform()->SetParent(DetachedParent()->transform(), true);
        engine::Object::Destroy(mark, MarkLifetime);
    }
    m_SkidTrail.Reset();
    if (skidParticles)
        skidParticles->Stop();
}

void WheelEffects::Describe(engine::TypeBuilder<WheelEffects>& t) {
    engine::Field(t, "SkidTrailPrefab", &WheelEffects::SkidTrailPrefab);
    engine::Field(t, "skidParticles", &WheelEffects::skidParticles);
}

}  // namespace game
