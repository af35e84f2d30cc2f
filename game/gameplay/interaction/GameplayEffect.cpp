/*
 * Shows and hides one marker and hands it back for reuse. Initialize has to come first, as it
 * records the home parent, the particle systems and the callback that Activate and Deactivate rely
 * on.
 */
#include "game/gameplay/interaction/GameplayEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace game {

namespace {

// Active within the marker: its own object and every object up to the marker's are switched on, so a
// marker made from an inactive template still finds its particles.
bool ActiveWithin(const engine::Component* c, const engine::Transform* root) {
    for (const engine::Transform* t = c->transform(); t; t = t->parent()) {
        if (!t->gameObject()->activeSelf())
            return false;
        if (t == root)
            return true;
    }
    return true;
}

}  // namespace

void GameplayEffect::Initialize(ReturnCallback returnToCache) {
    parentOrginal = transform()->parent();
    particles.clear();
    // The search includes inactive objects and ActiveWithin does the filtering; it stops at the
    // marker, so an inactive object above it does not matter.
    for (engine::ParticleSystem* p : GetComponentsInChildren<engine::ParticleSystem>(true))
        if (ActiveWithin(p, transform()))
            particles.emplace_back(p);
    this->returnToCache = std::move(returnToCache);
}

void GameplayEffect::Activate(const engine::Vector3& position, engine::Transform* parent) {
    if (parent)
        transform()->SetParent(parent, true);
    // Set after the re-parenting, so the marker ends at the given world position whatever its
    // parent.
    transform()->SetPosition(position);
    SetActive(true);
    ActivateParticles(true);
}

void GameplayEffect::Deactivate() {
    if (transform()->parent() != parentOrginal.get())
        transform()->SetParent(parentOrginal.get(), true);
    ActivateParticles(false);
    SetActive(false);
    // Comes last, because once back in the cache the marker can be handed out again.
    if (returnToCache.IsAlive())
        returnToCache(this);
}

void GameplayEffect::SetActive(bool active) {
    gameObject()->SetActive(active);
}

void GameplayEffect::ActivateParticles(bool active) {
    for (const engine::Ref<engine::ParticleSystem>& p : particles) {
        if (!p)
            continue;
        // Passing false leaves child systems alone, so those that Initialize filtered out are not
        // started.
        if (active)
            p->Play(false);
        else
            p->Stop(false);
    }
}

}  // namespace game
