/*
 * OnEnable caches the transforms and the particle system, and Update aims and resizes from them
 * each frame, stopping at the first piece that is missing.
 */
#include "game/player/powers/locateAttacker.h"

#include "engine/data/Field.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void locateAttacker::Describe(engine::TypeBuilder<locateAttacker>& t) {
    engine::Field(t, "attacker", &locateAttacker::attacker);
}

void locateAttacker::OnEnable() {
    engine::Transform* self = transform();
    engine::Transform* first = self->childCount() > 0 ? self->GetChild(0) : nullptr;
    master = first && first->childCount() > 0 ? first->GetChild(0) : nullptr;
    if (master) {
        master->SetLocalEulerAngles({0, -90, 0});
        particles = master->GetComponent<engine::ParticleSystem>();
    }
    // Read only here, so an attacker assigned later counts from the next enable.
    attackerpos = attacker ? attacker->transform() : nullptr;
}

void locateAttacker::Update() {
    if (!attackerpos)
        return;
    transform()->LookAt(attackerpos->position());
    if (!master)
        return;
    dist = engine::Vector3::Distance(attackerpos->position(), master->position());
    if (!particles)
        return;
    particles->shape().radius = dist;
    const float lifetime = particles->main().startLifetime;
    // A negative speed flies inward. For a distance of 10 and a lifetime of 2 it is -0.5 - 5 =
    // -5.5, a little more than crossing the radius in one lifetime. The test avoids dividing by
    // zero.
    particles->main().startSpeed = -0.05f * dist - (lifetime > 0.0f ? dist / lifetime : 0.0f);
}

}  // namespace game
