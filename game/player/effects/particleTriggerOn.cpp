/*
 * Plays or stops the particle systems under the object as a matching collider enters or leaves its
 * trigger. Both callbacks use the same filter, so entering and leaving answer to the same objects.
 */
#include "game/player/effects/particleTriggerOn.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/services/Tags.h"

namespace game {

namespace {
bool Triggers(const engine::Collider* other) {
    // The name must match exactly, and a null collider is turned down first.
    return other && (other->CompareTag(Tags::Player) || other->gameObject()->name() == "stolen");
}
}  // namespace

void particleTriggerOn::OnTriggerEnter(engine::Collider* other) {
    if (Triggers(other))
        Switch(true);
}

void particleTriggerOn::OnTriggerExit(engine::Collider* other) {
    if (Triggers(other))
        Switch(false);
}

void particleTriggerOn::Switch(bool on) {
    for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>(true)) {
        if (on)
            system->Play(false);
        else
            system->Stop(false);
    }
}

}  // namespace game
