#include "engine/physics/internal/Contacts.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/Records.h"
#include "engine/physics/internal/World.h"

namespace engine::physics_internal {
namespace {

// Solid colliders touch from this gap on (the contact offset); triggers only when they overlap.
constexpr float kTouchDistance = 0.01f;

Vector3 VelocityOf(const ColliderRec* rec) {
    return rec && rec->body ? rec->body->preVelocity : Vector3::zero;
}

bool HasScripts(const GameObject* object) {
    if (!object)
        return false;
    for (const auto& c : object->components())
        if (c->IsAlive() && ComponentAs<MonoBehaviour>(c.get()))
            return true;
    return false;
}

// Asks the object again only when its components changed (nothing to look at while no component of the
// scene changed).
bool Listens(ColliderRec::ListenCache& cache, const GameObject* object, unsigned long long sceneEpoch) {
    if (cache.object == object && cache.sceneEpoch == sceneEpoch)
        return cache.listens;
    cache.sceneEpoch = sceneEpoch;
    if (cache.object != object || cache.version != object->componentVersion()) {
        cache.object = object;
        cache.version = object->componentVersion();
        cache.listens = HasScripts(object);
    }
    return cache.listens;
}

// Whether scripts on either side (the colliders' objects or their bodies') hear of the pair.
bool PairListens(ColliderRec* a, ColliderRec* b, unsigned long long epoch) {
    auto listens = [epoch](ColliderRec* rec) {
        if (Listens(rec->ownListeners, rec->object, epoch))
            return true;
        const GameObject* body = rec->body ? rec->body->object : nullptr;
        return body && body != rec->object && Listens(rec->bodyListeners, body, epoch);
    };
    return listens(a) || listens(b);
}

void CollectScripts(GameObject* object, std::vector<Ref<MonoBehaviour>>& out) {
    for (const auto& c : object->components())
        if (auto* script = ComponentAs<MonoBehaviour>(c.get()); script && script->IsAlive())
            out.emplace_back(script);
}

}  // namespace

void ContactTracker::AddManifold(const btPersistentManifold& manifold, unsigned long long epoch) {
    int count = manifold.getNumContacts();
    if (count == 0)
        return;
    const btManifoldPoint& first = manifold.getContactPoint(0);
    // A collider's own shape names it; a compound's children are found by index.
    const btCollisionObject* body0 = manifold.getBody0();
    const btCollisionObject* body1 = manifold.getBody1();
    ColliderRec* a = World::ColliderOf(body0, body0->getCollisionShape(), first.m_index0);
    ColliderRec* b = World::ColliderOf(body1, body1->getCollisionShape(), first.m_index1);
    if (!a || !b || a == b)
        return;
    bool trigger = a->trigger || b->trigger;
    float nearest = first.getDistance();
    for (int i = 1; i < count; ++i)
        nearest = std::min(nearest, manifold.getContactPoint(i).getDistance());
    if (nearest > (trigger ? 0.0f : kTouchDistance))
        return;
    bool flip = a->serial > b->serial;
    Pair pair;
    pair.recA = flip ? b : a;
    pair.recB = flip ? a : b;
    pair.a = pair.recA->serial;
    pair.b = pair.recB->serial;
    pair.trigger = trigger;
    pair.order = static_cast<uint32_t>(current_.size());
    pair.firstPoint = points_.size();
    // Points and impulses are read only for the callbacks: nothing to gather where nobody listens.
    if (!trigger && PairListens(a, b, epoch)) {
        // Bullet's normal points from body 1 to body 0.
        float sign = flip ? -1.0f : 1.0f;
        btVector3 impulse(0, 0, 0);
        for (int i = 0; i < count; ++i) {
            const btManifoldPoint& p = manifold.getContactPoint(i);
            btVector3 normal = p.m_normalWorldOnB * sign;
            impulse += normal * p.getAppliedImpulse();
            btVector3 middle = (p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f;
            points_.push_back({ToEngine(middle), ToEngine(normal), p.getDistance()});
        }
        pair.impulse = ToEngine(impulse);
        pair.pointCount = static_cast<size_t>(count);
    }
    current_.push_back(pair);
}

void ContactTracker::MergeCurrent() {
    std::sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) {
        if (x.a != y.a)
            return x.a < y.a;
        return x.b != y.b ? x.b < y.b : x.order < y.order;
    });
    // Several manifolds of one pair become one pair with all their points.
    size_t write = 0;
    for (size_t read = 0; read < current_.size(); ++read) {
        if (write > 0 && current_[write - 1].a == current_[read].a &&
            current_[write - 1].b == current_[read].b) {
            Pair& into = current_[write - 1];
            const Pair& from = current_[read];
            into.impulse += from.impulse;
            if (from.pointCount > 0) {
                if (into.pointCount == 0) {
                    into.firstPoint = from.firstPoint;
                    into.pointCount = from.pointCount;
                } else if (into.firstPoint + into.pointCount == from.firstPoint) {
                    into.pointCount += from.pointCount;
                } else {
                    // Not adjacent: copy the points to the end and point there.
                    size_t start = points_.size();
                    for (size_t i = 0; i < into.pointCount; ++i)
                        points_.push_back(points_[into.firstPoint + i]);
                    for (size_t i = 0; i < from.pointCount; ++i)
                        points_.push_back(points_[from.firstPoint + i]);
                    into.firstPoint = start;
                    into.pointCount += from.pointCount;
                }
            }
            continue;
        }
        current_[write++] = current_[read];
    }
    current_.resize(write);
}

void ContactTracker::Collect(World& world) {
    current_.clear();
    points_.clear();
    events_.clear();
    eventPoints_.clear();
    btDispatcher* dispatcher = world.dynamics().getDispatcher();
    int manifolds = dispatcher->getNumManifolds();
    unsigned long long epoch = world.scene().componentEpoch();
    for (int i = 0; i < manifolds; ++i)
        AddManifold(*dispatcher->getManifoldByIndexInternal(i), epoch);
    MergeCurrent();

    // Diff against the previous step: both sorted by key.
    size_t p = 0, c = 0;
    auto less = [](const Pair& x, const Pair& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; };
    while (p < previous_.size() || c < current_.size()) {
        if (c == current_.size() || (p < previous_.size() && less(previous_[p], current_[c]))) {
            MakeEvent(world, Kind::Exit, previous_[p]);
            ++p;
        } else if (p == previous_.size() || less(current_[c], previous_[p])) {
            MakeEvent(world, Kind::Enter, current_[c]);
            ++c;
        } else {
            // The same two colliders: a collision that became a trigger pair (or back) ends and starts.
            if (previous_[p].trigger != current_[c].trigger) {
                MakeEvent(world, Kind::Exit, previous_[p]);
                MakeEvent(world, Kind::Enter, current_[c]);
            } else {
                MakeEvent(world, Kind::Stay, current_[c]);
            }
            ++p;
            ++c;
        }
    }
    // Within a step every trigger callback comes before any collision callback.
    std::stable_partition(events_.begin(), events_.end(), [](const Event& e) { return e.trigger; });
    previous_.assign(current_.begin(), current_.end());
    for (Pair& pair : previous_) {
        pair.recA = pair.recB = nullptr;
        pair.pointCount = 0;
    }
}

void ContactTracker::MakeEvent(World& world, Kind kind, const Pair& pair) {
    ColliderRec* a = pair.recA;
    ColliderRec* b = pair.recB;
    if (kind == Kind::Exit) {
        // Exits only for pairs whose colliders are both still registered.
        a = world.FindSerial(pair.a);
        b = world.FindSerial(pair.b);
        if (!a || !b)
            return;
    }
    // Only pairs with somebody listening get an event.
    if (!PairListens(a, b, world.scene().componentEpoch()))
        return;
    Event e;
    e.kind = kind;
    e.trigger = pair.trigger;
    e.serialA = pair.a;
    e.serialB = pair.b;
    e.a = a->collider;
    e.b = b->collider;
    e.firstPoint = eventPoints_.size();
    e.pointCount = kind == Kind::Exit ? 0 : pair.pointCount;
    for (size_t i = 0; i < e.pointCount; ++i)
        eventPoints_.push_back(points_[pair.firstPoint + i]);
    e.impulse = kind == Kind::Exit ? Vector3::zero : pair.impulse;
    e.velocityA = VelocityOf(a);
    e.velocityB = VelocityOf(b);
    events_.push_back(std::move(e));
}

bool ContactTracker::Valid(World& world, const Event& event) const {
    Collider* a = event.a.get();
    Collider* b = event.b.get();
    if (!a || !b)
        return false;
    return world.Registered(*a, event.serialA) && world.Registered(*b, event.serialB);
}

void ContactTracker::DispatchSide(World& world, const Event& event, bool sideA,
                                  const std::vector<Point>& points) {
    Collider* self = sideA ? event.a.get() : event.b.get();
    Collider* other = sideA ? event.b.get() : event.a.get();
    receivers_.clear();
    CollectScripts(self->gameObject(), receivers_);
    ColliderRec* rec = world.FindSerial(sideA ? event.serialA : event.serialB);
    if (rec && rec->body && rec->body->rb->gameObject() != self->gameObject())
        CollectScripts(rec->body->rb->gameObject(), receivers_);
    if (receivers_.empty())
        return;
    std::vector<Ref<MonoBehaviour>> receivers;
    receivers.swap(receivers_);
    std::unique_ptr<Collision> collision;
    for (auto& receiver : receivers) {
        if (!Valid(world, event))
            break;
        MonoBehaviour* script = receiver.get();
        if (!script)
            continue;
        if (event.trigger) {
            switch (event.kind) {
                case Kind::Enter:
                    script->OnTriggerEnter(other);
                    break;
                case Kind::Stay:
                    script->OnTriggerStay(other);
                    break;
                case Kind::Exit:
                    script->OnTriggerExit(other);
                    break;
            }
            continue;
        }
        if (!collision) {
            float sign = sideA ? 1.0f : -1.0f;
            std::vector<ContactPoint> contacts;
            contacts.reserve(event.pointCount);
            for (size_t i = 0; i < event.pointCount; ++i) {
                const Point& p = points[event.firstPoint + i];
                contacts.emplace_back(p.point, p.normal * sign, self, other, p.separation);
            }
            Vector3 relative = sideA ? event.velocityB - event.velocityA : event.velocityA - event.velocityB;
            collision =
                std::make_unique<Collision>(other, std::move(contacts), event.impulse * sign, relative);
        }
        switch (event.kind) {
            case Kind::Enter:
                script->OnCollisionEnter(*collision);
                break;
            case Kind::Stay:
                script->OnCollisionStay(*collision);
                break;
            case Kind::Exit:
                script->OnCollisionExit(*collision);
                break;
        }
    }
    receivers.clear();
    receivers_.swap(receivers);
}

void ContactTracker::Dispatch(World& world) {
    // Callbacks may step nothing, but they may register, remove or move colliders: work on the list made
    // in the step.
    std::vector<Event> events;
    events.swap(events_);
    std::vector<Point> points;
    points.swap(eventPoints_);
    for (const Event& event : events) {
        if (!Valid(world, event))
            continue;
        DispatchSide(world, event, true, points);
        if (!Valid(world, event))
            continue;
        DispatchSide(world, event, false, points);
    }
}

}  // namespace engine::physics_internal
