// The Bullet world of one scene and the mirror between it and the scene's colliders, bodies and joints.
//
// Each physics step: registrations and shape changes are applied, transforms moved by code teleport what
// they carry, the simulation steps once, moved bodies write their transforms back (recording the versions
// they leave, so their own writes never come back as moves), and the touching pairs are diffed against the
// previous step. The contact callbacks run afterwards, in DispatchContacts.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/internal/Arena.h"
#include "engine/physics/internal/Contacts.h"
#include "engine/physics/internal/Pool.h"
#include "engine/physics/internal/Records.h"
#include "engine/physics/internal/Settings.h"

namespace engine {
class HingeJoint;
class Scene;
class WheelCollider;
}  // namespace engine

namespace engine::physics_internal {

// The dynamics world with the angular velocity cap applied before bodies move.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    const std::vector<BodyRec*>* bodies = nullptr;  // the engine world's bodies

    // Only simulated bodies move during a step: statics, triggers and followers keep the boxes they were
    // given when placed, kinematic bodies the ones set when moved.
    void updateAabbs() override;

protected:
    // Walks the bodies only, not every collision object, and records each body's velocity and activity
    // before the step on the way.
    void saveKinematicState(btScalar timeStep) override;
    void integrateTransforms(btScalar timeStep) override;
};

// A query hit before it becomes a RaycastHit.
struct QueryHit {
    ColliderRec* rec = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    int triangle = -1;
};

// Queries sync first, and a layer change marks the scene, so the layers kept in the records are current.
struct QueryFilter {
    uint32_t layerMask = 0xFFFFFFFFu;
    bool hitTriggers = true;
    bool Accepts(const ColliderRec& rec) const {
        return (layerMask & rec.layerBit()) != 0 && (hitTriggers || !rec.trigger);
    }
    // Whether any collider of the object may pass (compound children are tested hit by hit).
    bool MayAccept(const SimObject& object) const {
        return (layerMask & object.layerBits) != 0 && (hitTriggers || !object.trigger);
    }
};

class World : public TransformWatcher {
public:
    explicit World(Scene& scene);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Scene& scene() const { return scene_; }
    PhysicsSettings& settings() const { return settings_; }
    btDiscreteDynamicsWorld& dynamics() { return *world_; }

    // Registration, from the components' enable and disable hooks.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderShapeChanged(Collider& collider);
    void ColliderTriggerChanged(Collider& collider);
    void ColliderFilterChanged(Collider& collider) { ColliderTriggerChanged(collider); }
    // The collider's shared or own material was set or made.
    void ColliderMaterialChanged(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    // Mass, inertia, centre of mass, kinematic or constraint changes.
    void BodyChanged(Rigidbody& body);
    // Centre of mass or inertia rotation changes: the compound is rebuilt around the new body frame.
    void BodyShapeChanged(Rigidbody& body);
    // Kinematic switch: the body's pairs are found again.
    void BodyFilterChanged(Rigidbody& body);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    void JointChanged(Joint& joint);
    void AddWheel(WheelCollider& wheel);
    void RemoveWheel(WheelCollider& wheel);
    // Layer matrix or ignore changes: objects touching the given layers find their pairs again.
    void RefreshLayers(uint32_t layerBits);
    void RefreshCollider(Collider& collider);

    // The frame loop.
    void Simulate(float deltaTime);
    void DispatchContacts();
    // Brings the world up to date before a query: pending changes and transforms moved by code.
    void SyncForQuery();
    // Before a force on the body: a body whose settings wait for the next step is brought up to date, so
    // that its mass, mass centre, inertia and constraints set in this frame already count.
    void SyncForForces(BodyRec& body) {
        if (body.shapeDirty)
            Sync();
    }

    // Queries (in Queries.cpp), along a unit direction. With `all` every hit is added to it; otherwise the
    // nearest goes to `closest`.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                 const QueryFilter& filter, std::vector<QueryHit>* all, QueryHit* closest);
    bool Cast(const btConvexShape& shape, const Vector3& origin, const Quaternion& rotation,
              const Vector3& direction, float maxDistance, const QueryFilter& filter,
              std::vector<QueryHit>* all, QueryHit* closest);
    // Colliders overlapping the shape at the pose, each once; stops at the first with `any`.
    void Overlap(const btCollisionShape& shape, const Vector3& position, const Quaternion& rotation,
                 const QueryFilter& filter, std::vector<ColliderRec*>& out, bool any);

    // A wheel's ray (in Wheels.cpp): the nearest solid collider not of the given body, on the layers given.
    bool WheelRay(const Vector3& origin, const Vector3& direction, float length, const BodyRec* skip,
                  uint32_t layerMask, QueryHit& hit);
    // The mass a push along the unit direction at the world point meets on the body (turning included);
    // 0 for a body not in the world or one that does not move.
    float EffectiveMass(const Rigidbody& body, const Vector3& point, const Vector3& direction) const;
    // A force at a world point for the coming step that leaves the body's sleep timer alone (so a car
    // resting on its wheels may fall asleep).
    void PushKeepingSleep(Rigidbody& body, const Vector3& force, const Vector3& point);

    // A MovePosition or MoveRotation for the coming step (before the body's target is set).
    void QueueMove(BodyRec& body) {
        if (!body.hasTargetPosition && !body.hasTargetRotation)
            moving_.push_back(&body);
    }

    // Helpers for the components.
    BodyRec* BodyOf(const Rigidbody& body) const;
    Bounds BoundsOf(const ColliderRec& rec) const;
    // The world pose of the body's object as the simulation has it.
    void ObjectPose(const BodyRec& body, Vector3& position, Quaternion& rotation) const;
    void SetObjectPose(BodyRec& body, const Vector3& position, const Quaternion& rotation);
    void Wake(BodyRec& body);

    static float HingeAngle(const HingeJoint& joint);

    // The collider a shape or a collision object stands for (for callbacks and queries).
    static ColliderRec* ColliderOfShape(const btCollisionShape* shape);
    static SimObject* RecordOf(const btCollisionObject* object);
    static ColliderRec* ColliderOf(const btCollisionObject* object, const btCollisionShape* shape,
                                   int childIndex);

    ColliderRec* FindSerial(uint64_t serial) const {
        auto it = bySerial_.find(serial);
        return it == bySerial_.end() ? nullptr : it->second;
    }
    // Whether the collider is registered here under that serial (not disabled or re-registered since).
    bool Registered(const Collider& collider, uint64_t serial) const;

    // Whether two collision objects may form a pair (the broadphase filter).
    bool ShouldPair(const SimObject& a, const SimObject& b) const;

    // A watched transform moved or its object changed layer: it is looked at in the next sync.
    // What the step writes back is mirrored already: seen at once.
    void TransformChanged(Transform& transform) override {
        if (writingBack_)
            transform.MarkSeen();
        else
            changed_.push_back(&transform);
    }

private:
    friend class ContactTracker;

    void Sync();
    void FlushDirtyColliders();
    // What the transforms reported since the last sync: moves teleport, reparenting changes owners, layer
    // changes refresh pairs.
    void ApplyChanges();
    void ApplyBodyChange(BodyRec& body);
    void ApplyColliderChange(ColliderRec& rec);
    void Watch(BodyRec& body);
    void Watch(ColliderRec& rec);
    void Unwatch(const BodyRec& body);
    void Unwatch(const ColliderRec& rec);
    void ForgetOwnChanges();
    void Attach(ColliderRec& rec);
    void Detach(ColliderRec& rec);
    void BuildShape(ColliderRec& rec);
    void RebuildBody(BodyRec& body);
    void ComputeMass(BodyRec& body);
    void ApplyBodySettings(BodyRec& body);
    void AddObject(SimObject& object);
    void RemoveObject(SimObject& object);
    void UpdateMaterialCallback(SimObject& object);
    void Refresh(SimObject& object);
    void WakeAround(const btCollisionObject& object);
    void MarkDirty(BodyRec& body);
    void MarkDirty(ColliderRec& rec);
    void UpdateFrame(ColliderRec& rec);
    void PlaceFollowers(BodyRec& body);
    void PlaceOwn(ColliderRec& rec);
    void TeleportBody(BodyRec& body);
    void ApplyMoves();
    void WriteBack();
    void UpdateKinematicSleep();
    void ApplyGravity();
    void BuildJoint(JointRec& joint);
    void DropConstraint(JointRec& joint);
    // Puts the joint's constraint in the solver while one of its bodies is simulated, takes it out otherwise.
    void PlaceConstraint(JointRec& joint);
    void CheckJointBreaks();
    void StepWheels(float deltaTime);
    BodyRec* FindOwnerBody(const Collider& collider) const;
    btCollisionObject* CollisionObjectOf(SimObject& object);

    // First, so that it goes last: Bullet's small allocations for this world.
    BulletArena arena_;
    Scene& scene_;
    PhysicsSettings& settings_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<DynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btEmptyShape> emptyShape_;
    ShapeSlab shapeSlab_;

    Pool<ColliderRec> colliderPool_;
    Pool<BodyRec> bodyPool_;
    std::vector<ColliderRec*> colliders_;
    std::vector<BodyRec*> bodies_;
    std::vector<std::unique_ptr<JointRec>> joints_;
    std::vector<WheelCollider*> wheels_;
    // This step's wheels' bodies and records, in the order of wheels_.
    std::vector<std::pair<Rigidbody*, BodyRec*>> wheelBodies_;
    unsigned long long wheelStep_ = 0;
    std::unordered_map<uint64_t, ColliderRec*> bySerial_;
    std::vector<ColliderRec*> dirtyColliders_;
    std::vector<ColliderRec*> fresh_;
    std::vector<BodyRec*> dirtyBodies_;
    std::vector<BodyRec*> moving_;  // bodies with a MovePosition or MoveRotation pending
    std::vector<BodyRec*> written_;
    unsigned long long writeStep_ = 0;
    bool writingBack_ = false;
    // Shapes of colliders taken out of compounds, kept until the compounds are rebuilt.
    std::vector<ShapePtr> retiredShapes_;
    uint64_t nextSerial_ = 0;
    // The transforms this world mirrors, with what sits on each.
    struct Watched {
        BodyRec* body = nullptr;
        std::vector<ColliderRec*> colliders;
    };
    std::unordered_map<const Transform*, Watched> watched_;
    // Transforms reported since the last sync; possibly no longer watched (only looked up, never read, then).
    std::vector<Transform*> changed_;
    bool jointsDirty_ = false;
    Vector3 appliedGravity_{0.0f, 0.0f, 0.0f};
    bool gravityApplied_ = false;
    float dampingStep_ = 0.0f;

    ContactTracker contacts_;
    std::vector<std::pair<Ref<Joint>, float>> brokenJoints_;
};

World& WorldOf(const Component& component);

}  // namespace engine::physics_internal
