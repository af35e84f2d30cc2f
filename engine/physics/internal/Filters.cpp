#include "engine/physics/internal/Filters.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <mutex>

#include "engine/physics/internal/Arena.h"
#include "engine/physics/internal/World.h"

namespace engine::physics_internal {
namespace {

bool ShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
    ColliderRec* ra = World::ColliderOfShape(a);
    ColliderRec* rb = World::ColliderOfShape(b);
    if (!ra || !rb)
        return true;
    return CollidersCollide(*ra->world, *ra, *rb);
}

bool CompoundChildPair(const btCollisionShape* a, const btCollisionShape* b) {
    return ShapesCollide(a, b);
}

ColliderRec* ColliderOfWrapper(const btCollisionObjectWrapper* wrapper) {
    if (ColliderRec* rec = World::ColliderOfShape(wrapper->getCollisionShape()))
        return rec;
    return World::ColliderOf(wrapper->getCollisionObject(), nullptr, -1);
}

bool ContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int,
                  const btCollisionObjectWrapper* wrapper1, int, int) {
    ColliderRec* a = ColliderOfWrapper(wrapper0);
    ColliderRec* b = ColliderOfWrapper(wrapper1);
    if (!a || !b)
        return false;
    const PhysicMaterial& ma = *a->material;
    const PhysicMaterial& mb = *b->material;
    point.m_combinedFriction = PhysicMaterial::Combine(ma.dynamicFriction(), ma.frictionCombine(),
                                                       mb.dynamicFriction(), mb.frictionCombine());
    point.m_combinedRestitution =
        PhysicMaterial::Combine(ma.bounciness(), ma.bounceCombine(), mb.bounciness(), mb.bounceCombine());
    return false;
}

}  // namespace

bool CollidersCollide(const World& world, const ColliderRec& a, const ColliderRec& b) {
    const PhysicsSettings& settings = world.settings();
    if (!settings.LayersCollide(a.layer, b.layer) || ((a.excluded >> b.layer) & 1u) != 0 ||
        ((b.excluded >> a.layer) & 1u) != 0)
        return false;
    return !settings.Ignored(a.collider->GetInstanceID(), b.collider->GetInstanceID());
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    auto* o0 = static_cast<btCollisionObject*>(proxy0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(proxy1->m_clientObject);
    SimObject* s0 = World::RecordOf(o0);
    SimObject* s1 = World::RecordOf(o1);
    if (!s0 || !s1)
        return (proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) != 0 &&
               (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) != 0;
    return world_.ShouldPair(*s0, *s1);
}

void InstallBulletHooks() {
    BulletArena::Install();
    static std::once_flag once;
    std::call_once(once, [] {
        gContactAddedCallback = &ContactAdded;
        gCompoundChildShapePairCallback = &CompoundChildPair;
        gCompoundCompoundChildShapePairCallback = &CompoundChildPair;
    });
}

}  // namespace engine::physics_internal
