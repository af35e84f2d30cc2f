// The hooks that make Bullet follow the engine's rules: which objects pair (layers, ignored pairs, rigid
// bodies), which children of compound bodies collide, and how the materials of a new contact combine.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine::physics_internal {

class World;

class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const World& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

private:
    const World& world_;
};

// Sets Bullet's process-wide contact and compound-child hooks and its allocator (once). The hooks only act
// on objects and shapes that carry the engine's records, the allocator only inside a world's arena scope.
void InstallBulletHooks();

// Whether two colliders' layers collide and no ignore separates them.
bool CollidersCollide(const World& world, const struct ColliderRec& a, const struct ColliderRec& b);

}  // namespace engine::physics_internal
