/*
 * Gathers the object's behaviours and child transforms on waking, then measures the distance to
 * the player at intervals and acts only when the shown state has to change. Hide records which
 * behaviours were enabled, and EnableSavedComponents and ActivateParts work back from that record
 * and the same list of parts. The flag visible tells which state holds, and stop suspends the
 * checks until OnEnable.
 */
#include "game/core/quality/hideDistance.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"

namespace game {

using engine::Time;

void hideDistance::Describe(engine::TypeBuilder<hideDistance>& t) {
    engine::Field(t, "maxDistance", &hideDistance::maxDistance);
    engine::Field(t, "interval", &hideDistance::interval);
}

void hideDistance::Awake() {
    FindPlayer();
    optimalNum = engine::PlayerPrefs::GetInt("Quality", 0);
    static constexpr int distances[] = {30, 45, 70, 80};
    // The stored preference is the index, so 2 gives 70; a value outside 0 to 3 leaves maxDistance
    // as it was set.
    if (optimalNum >= 0 && optimalNum <= 3)
        maxDistance = distances[optimalNum];
    for (engine::Behaviour* b : gameObject()->GetComponents<engine::Behaviour>())
        comps.emplace_back(b);
    for (engine::Transform* part : gameObject()->GetComponentsInChildren<engine::Transform>())
        childs.emplace_back(part);
}

void hideDistance::FindPlayer() {
    // The player may be made after the scene's objects, and made again when switched: a miss is looked
    // up again at the next check, quietly.
    if (engine::GameObject* p = ServiceLocator::GetGameObject(Tags::Player, false))
        player = p->transform();
}

void hideDistance::OnEnable() {
    stop = false;
    nextTime = Time::time() + static_cast<float>(interval);
}

void hideDistance::Update() {
    if (stop || Time::time() < nextTime)
        return;
    Check();
    // Counts on from the previous due time, not from now, so a late check does not shift the
    // rhythm: due at 10 and run at 10.3 with an interval of 2, the next is due at 12.
    nextTime += static_cast<float>(interval);
}

void hideDistance::Check() {
    // An object without a parent gives up checking until OnEnable clears stop.
    if (!transform()->parent()) {
        stop = true;
        return;
    }
    if (!player)
        FindPlayer();
    if (!player)
        return;
    playerDistance = engine::Vector3::Distance(transform()->position(), player->position());
    // A distance of exactly maxDistance still counts as near.
    if (playerDistance > static_cast<float>(maxDistance)) {
        if (visible)
            Hide();
    } else if (!visible) {
        visible = true;
        EnableSavedComponents();
        ActivateParts();
    }
}

void hideDistance::Hide() {
    visible = false;
    componentsEnabled.clear();
    for (const auto& c : comps) {
        // This component must stay enabled, because Update does the checks that show the object
        // again.
        if (!c || c.get() == this)
            continue;
        componentsEnabled.emplace_back(c, c->enabled());
        c->SetEnabled(false);
    }
    for (size_t i = 1; i < childs.size(); ++i) {
        engine::Transform* part = childs[i].get();
        if (!part || !IsValid(*part))
            continue;
        part->gameObject()->SetActive(false);
        // The part with the rigid body is itself hidden before the loop ends. ActivateParts has to
        // stop by the same rule, or it would activate parts that were left alone here.
        if (HasRigidbody(*part))
            break;
    }
}

void hideDistance::EnableSavedComponents() {
    for (const auto& [c, wasEnabled] : componentsEnabled) {
        if (c && wasEnabled)
            c->SetEnabled(true);
    }
}

bool hideDistance::ActivateParts() {
    // The object itself (childs[0]) is never hidden.
    for (size_t i = 1; i < childs.size(); ++i) {
        engine::Transform* part = childs[i].get();
        if (!part || !IsValid(*part))
            continue;
        part->gameObject()->SetActive(true);
        if (HasRigidbody(*part))
            return true;
    }
    return false;
}

void hideDistance::OnDisable() {
    stop = true;
    visible = true;
    EnableSavedComponents();
    ActivateParts();
}

void hideDistance::ResetStats() {
    visible = true;
    stop = true;
    EnableSavedComponents();
    if (ActivateParts())
        return;
    componentsEnabled.clear();
    nextTime = Time::time() + static_cast<float>(interval);
}

bool hideDistance::IsValid(const engine::Transform& part) {
    const std::string& tag = part.gameObject()->tag();
    return tag != Tags::Enemy && tag != Tags::Interaction;
}

bool hideDistance::HasRigidbody(const engine::Transform& part) {
    return part.gameObject()->GetComponent<engine::Rigidbody>() != nullptr;
}

}  // namespace game
