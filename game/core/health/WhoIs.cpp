/*
 * Finds the entity root behind a collider, collision or object by comparing tags with definitions.
 * Resolve tests the collider's own object and then climbs its parents; ResolveGameObject looks at
 * the object's own tag alone, and the collision versions forward to it. With a mask, definitions
 * are tried in order and the first match wins. Matches end in CreateResult, which consults the
 * caller's set of used roots. The definitions live in one static Classifier, filled on first
 * access or by Initialize.
 */
#include "game/core/health/WhoIs.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace game {

namespace {

// Rebuilt in place, so that references to the entities and masks stay valid across scenes.
struct Classifier {
    WhoIsEntities entities;
    // Must stay declared after entities: members are initialised in declaration order, and the
    // masks are built from the entities.
    WhoIsMasks masks{entities};
    bool initialized = false;
};

Classifier& State() {
    // A local static is constructed at the first call, so the order in which other static objects
    // are set up does not matter.
    static Classifier classifier;
    return classifier;
}

bool HasTag(const engine::GameObject* o, const std::string& tag) {
    return o && o->CompareTag(tag);
}

}  // namespace

void WhoIs::Initialize() {
    Classifier& c = State();
    c.entities = WhoIsEntities();
    // Comes after the entities are replaced, so that the masks are built from the new definitions.
    c.masks = WhoIsMasks(c.entities);
    c.initialized = true;
}

const WhoIsEntities& WhoIs::Entities() {
    if (!State().initialized)
        Initialize();
    return State().entities;
}

const WhoIsMasks& WhoIs::Masks() {
    if (!State().initialized)
        Initialize();
    return State().masks;
}

WhoIsResult WhoIs::CreateResult(engine::Transform* root, const WhoIsItemDefinition* definition,
                                UsedSet* used) {
    WhoIsResult result;
    result.definition = definition;
    // insert reports false for a root already in the set. Of three colliders on one car, the first
    // yields the root and the other two a skipped result without transform or object. With a null
    // set, each call yields the root.
    if (used && !used->insert(root).second) {
        result.skipped = true;
        return result;
    }
    result.transform = root;
    result.gameObject = root->gameObject();
    return result;
}

WhoIsResult WhoIs::Resolve(const engine::Collider* collider, const WhoIsDefinition& definition,
                           UsedSet* used) {
    if (!engine::IsAlive(collider) || !definition)
        return {};
    const WhoIsItemDefinition& d = *definition;
    engine::GameObject* own = collider->gameObject();
    if (d.hasColliderOnRoot && own->CompareTag(d.rootTag))
        return CreateResult(own->transform(), &d, used);
    if (d.hasChild && std::find(d.childTags.begin(), d.childTags.end(), own->tag()) != d.childTags.end()) {
        // The climb starts at the parent, so the collider's own object is not considered here, and
        // the nearest ancestor with the root tag wins. If none has it, the result is empty.
        for (engine::Transform* t = own->transform()->parent(); t; t = t->parent())
            if (t->gameObject()->CompareTag(d.rootTag))
                return CreateResult(t, &d, used);
    }
    return {};
}

WhoIsResult WhoIs::Resolve(const engine::Collider* collider, const WhoIsMask& mask, UsedSet* used) {
    for (const WhoIsDefinition& d : mask) {
        WhoIsResult r = Resolve(collider, d, used);
        if (!r.IsEmpty())
            return r;
    }
    return {};
}

WhoIsResult WhoIs::ResolveGameObject(const engine::GameObject* gameObject, const WhoIsDefinition& definition,
                                     UsedSet* used) {
    if (!engine::IsAlive(gameObject) || !definition || !HasTag(gameObject, definition->rootTag))
        return {};
    return CreateResult(gameObject->transform(), definition.get(), used);
}

WhoIsResult WhoIs::ResolveGameObject(const engine::GameObject* gameObject, const WhoIsMask& mask,
                                     UsedSet* used) {
    if (!engine::IsAlive(gameObject))
        return {};
    // The tag is tested before CreateResult, so a definition that does not match leaves the used
    // set alone. The first match ends the loop even when its root was used before.
    for (const WhoIsDefinition& d : mask)
        if (d && HasTag(gameObject, d->rootTag))
            return CreateResult(gameObject->transform(), d.get(), used);
    return {};
}

WhoIsResult WhoIs::ResolveCollision(const engine::Collision& collision, const WhoIsDefinition& definition,
                                    UsedSet* used) {
    return ResolveGameObject(collision.gameObject(), definition, used);
}

WhoIsResult WhoIs::ResolveCollision(const engine::Collision& collision, const WhoIsMask& mask,
                                    UsedSet* used) {
    return ResolveGameObject(collision.gameObject(), mask, used);
}

}  // namespace game
