#include "engine/physics/internal/World.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/Filters.h"

namespace engine::physics_internal {
namespace {

// Resting and sleeping tuning.
constexpr float kLinearSleepThreshold = 0.15f;
constexpr float kAngularSleepThreshold = 0.15f;
constexpr float kBounceThreshold = 2.0f;  // relative speeds below this do not bounce
// Bullet multiplies the two objects' frictions of a contact; for two default materials that is their
// average when each object carries the root (0.6 = sqrt(0.6)^2 exactly in floats). Their bounce is 0 either
// way.
float DefaultFrictionRoot() {
    static const float root = std::sqrt(PhysicMaterial::Default().dynamicFriction());
    return root;
}

template <typename T>
void SwapRemove(std::vector<T*>& list, T* item) {
    size_t i = item->index;
    if (i >= list.size() || list[i] != item)
        return;
    if (i + 1 != list.size()) {
        list[i] = list.back();
        list[i]->index = i;
    }
    list.pop_back();
}

template <typename T>
void EraseValue(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

btTransform ObjectTransform(const Transform& t) {
    return ToBt(t.position(), t.rotation());
}

Vector3 Abs(const Vector3& v) {
    return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z));
}

bool SameFrame(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > 1e-10f)
        return false;
    return std::fabs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-7f;
}

bool SameScale(const Vector3& a, const Vector3& b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}

// The per-step factor max(0, 1 - drag * dt) as Bullet's damping coefficient for the same step.
btScalar DampingFor(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f)
        return 0.0f;
    float factor = 1.0f - drag * dt;
    if (factor <= 0.0f)
        return 1.0f;
    return 1.0f - std::pow(factor, 1.0f / dt);
}

}  // namespace

// ---- The dynamics world --------------------------------------------------------------------------------

void DynamicsWorld::integrateTransforms(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (!body->isActive() || body->isStaticOrKinematicObject())
            continue;
        SimObject* record = World::RecordOf(body);
        if (!record || record->kind != ObjectKind::Body)
            continue;
        float cap = static_cast<BodyRec*>(record)->maxAngularVelocity;
        btVector3 w = body->getAngularVelocity();
        if (w.length2() > cap * cap)
            body->setAngularVelocity(w * (cap / w.length()));
    }
    btDiscreteDynamicsWorld::integrateTransforms(timeStep);
}

// The world's bodies are every rigid body there is (kinematic ones count as static to Bullet, so the moving
// bodies' list leaves them out): walking them skips the static colliders Bullet would look at.
void DynamicsWorld::saveKinematicState(btScalar timeStep) {
    for (BodyRec* rec : *bodies) {
        if (!rec->inWorld)
            continue;
        btRigidBody& body = *rec->body;
        rec->preVelocity = ToEngine(body.getLinearVelocity());
        rec->activeBefore = body.isActive();
        if (body.isKinematicObject() && body.getActivationState() != ISLAND_SLEEPING)
            body.saveKinematicState(timeStep);
    }
}

void DynamicsWorld::updateAabbs() {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->isActive() && !body->isStaticOrKinematicObject())
            updateSingleAabb(body);
    }
}

// ---- Set-up ----------------------------------------------------------------------------------------------

World::World(Scene& scene) : scene_(scene), settings_(PhysicsSettings::Of(scene.runtime())) {
    InstallBulletHooks();
    BulletArena::Scope arena(arena_);
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ =
        std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->bodies = &bodies_;
    // Static objects keep their boxes; the world updates those of what moves.
    world_->setForceUpdateAllAabbs(false);
    world_->getSolverInfo().m_restitutionVelocityThreshold = kBounceThreshold;
    filter_ = std::make_unique<PairFilter>(*this);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    emptyShape_ = std::make_unique<btEmptyShape>();
    dampingStep_ = scene.runtime().time().fixedDeltaTime;
    ApplyGravity();
}

World::~World() {
    // What is still registered when the scene goes is kept across the load: it registers again with the
    // next scene's world below.
    auto moved = [this](const Component& c) {
        const GameObject* object = c.gameObject();
        return c.IsAlive() && object && object->scene() && object->scene() != &scene_ &&
               c.isActiveAndEnabled();
    };
    std::vector<Ref<Rigidbody>> movedBodies;
    std::vector<Ref<Collider>> movedColliders;
    std::vector<Ref<Joint>> movedJoints;
    std::vector<Ref<WheelCollider>> movedWheels;
    for (WheelCollider* wheel : wheels_) {
        wheel->world_ = nullptr;
        if (moved(*wheel))
            movedWheels.emplace_back(wheel);
    }
    // Constraints first, then bodies and objects, while the world still holds them.
    for (auto& joint : joints_) {
        DropConstraint(*joint);
        joint->joint->rec_ = nullptr;
        if (moved(*joint->joint))
            movedJoints.emplace_back(joint->joint);
    }
    for (ColliderRec* rec : colliders_) {
        if (rec->own && rec->own->inWorld)
            world_->removeCollisionObject(&rec->own->object);
        rec->collider->rec_ = nullptr;
        if (moved(*rec->collider))
            movedColliders.emplace_back(rec->collider);
    }
    for (BodyRec* body : bodies_) {
        if (body->inWorld)
            world_->removeRigidBody(&*body->body);
        body->rb->velocity_ = ToEngine(body->body->getLinearVelocity());
        body->rb->angularVelocity_ = ToEngine(body->body->getAngularVelocity());
        body->rb->rec_ = nullptr;
        if (moved(*body->rb))
            movedBodies.emplace_back(body->rb);
    }
    for (auto& [transform, entry] : watched_)
        if (transform->watcher() == this)
            const_cast<Transform*>(transform)->SetWatcher(nullptr);
    watched_.clear();
    for (ColliderRec* rec : colliders_)
        colliderPool_.Release(rec);
    for (BodyRec* body : bodies_)
        bodyPool_.Release(body);
    for (auto& body : movedBodies)
        WorldOf(*body).AddBody(*body);
    for (auto& collider : movedColliders)
        WorldOf(*collider).AddCollider(*collider);
    for (auto& joint : movedJoints)
        WorldOf(*joint).AddJoint(*joint);
    for (auto& wheel : movedWheels)
        WorldOf(*wheel).AddWheel(*wheel);
}

// ---- Records and Bullet objects --------------------------------------------------------------------------

SimObject* World::RecordOf(const btCollisionObject* object) {
    return object ? static_cast<SimObject*>(object->getUserPointer()) : nullptr;
}

ColliderRec* World::ColliderOfShape(const btCollisionShape* shape) {
    return shape ? static_cast<ColliderRec*>(shape->getUserPointer()) : nullptr;
}

ColliderRec* World::ColliderOf(const btCollisionObject* object, const btCollisionShape* shape,
                               int childIndex) {
    if (ColliderRec* rec = ColliderOfShape(shape))
        return rec;
    SimObject* record = RecordOf(object);
    if (!record)
        return nullptr;
    if (record->kind != ObjectKind::Body)
        return static_cast<OwnObject*>(record)->collider;
    auto* body = static_cast<BodyRec*>(record);
    if (body->holder) {
        if (childIndex >= 0 && static_cast<size_t>(childIndex) < body->solids.size())
            return body->solids[static_cast<size_t>(childIndex)];
        return nullptr;
    }
    return body->solids.size() == 1 ? body->solids[0] : nullptr;
}

btCollisionObject* World::CollisionObjectOf(SimObject& object) {
    if (object.kind == ObjectKind::Body)
        return &*static_cast<BodyRec&>(object).body;
    return &static_cast<OwnObject&>(object).object;
}

void World::AddObject(SimObject& object) {
    if (object.inWorld)
        return;
    // Its broadphase proxy and tree nodes go beside the others.
    BulletArena::Scope arena(arena_);
    if (object.kind == ObjectKind::Body) {
        auto& body = static_cast<BodyRec&>(object);
        object.owner = &body;
        object.layerBits = 0;
        object.collidesWith = 0;
        for (ColliderRec* rec : body.solids) {
            object.layerBits |= rec->layerBit();
            object.collidesWith |= settings_.collides[static_cast<size_t>(rec->layer)] & ~rec->excluded;
        }
        object.trigger = false;
        object.dynamic = !body.kinematic;
        object.hasShape = body.HasSolids();
    } else {
        const ColliderRec& rec = *static_cast<OwnObject&>(object).collider;
        object.owner = rec.body;
        object.layerBits = rec.layerBit();
        object.collidesWith = settings_.CollidingWith(object.layerBits) & ~rec.excluded;
        object.trigger = rec.trigger;
        object.dynamic = false;
        object.hasShape = true;
    }
    UpdateMaterialCallback(object);
    if (object.kind == ObjectKind::Body) {
        world_->addRigidBody(&*static_cast<BodyRec&>(object).body, 1, -1);
    } else {
        world_->addCollisionObject(&static_cast<OwnObject&>(object).object, 1, -1);
    }
    object.inWorld = true;
}

void World::RemoveObject(SimObject& object) {
    if (!object.inWorld)
        return;
    if (object.kind == ObjectKind::Body) {
        world_->removeRigidBody(&*static_cast<BodyRec&>(object).body);
    } else {
        world_->removeCollisionObject(&static_cast<OwnObject&>(object).object);
    }
    object.inWorld = false;
}

// Contacts between colliders of the default material combine in Bullet itself: each object's friction is
// the root of the default's, and the product of two is the default's average exactly. An object with any
// other material has its contacts' friction and bounce combined by the engine's callback.
void World::UpdateMaterialCallback(SimObject& object) {
    const PhysicMaterial* standard = &PhysicMaterial::Default();
    bool custom = false;
    if (object.kind == ObjectKind::Body) {
        for (const ColliderRec* rec : static_cast<BodyRec&>(object).solids)
            custom = custom || rec->material != standard;
    } else {
        custom = static_cast<OwnObject&>(object).collider->material != standard;
    }
    btCollisionObject& co = *CollisionObjectOf(object);
    int flags = co.getCollisionFlags() & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    co.setCollisionFlags(custom ? flags | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK : flags);
}

void World::ColliderMaterialChanged(Collider& collider) {
    ColliderRec* rec = collider.rec_;
    if (!rec)
        return;
    rec->material = &collider.effectiveMaterial();
    if (rec->own)
        UpdateMaterialCallback(*rec->own);
    else if (rec->body && !rec->body->shapeDirty)
        UpdateMaterialCallback(*rec->body);
}

// Takes the object out and puts it back so that its pairs are found again under the current rules. Pairs
// that still touch come back in the next step: the object is woken, and so is whatever rests on a static.
void World::Refresh(SimObject& object) {
    if (!object.inWorld)
        return;
    btCollisionObject* co = CollisionObjectOf(object);
    if (object.kind == ObjectKind::Static)
        WakeAround(*co);
    RemoveObject(object);
    AddObject(object);
    if (object.kind == ObjectKind::Body) {
        auto& body = static_cast<BodyRec&>(object);
        Wake(body);
    } else if (object.kind == ObjectKind::Static) {
        WakeAround(*co);
    }
}

void World::Wake(BodyRec& body) {
    body.body->activate(true);
    body.idleSteps = 0;
}

void World::WakeAround(const btCollisionObject& object) {
    struct Waker : btBroadphaseAabbCallback {
        const btCollisionObject* self;
        bool process(const btBroadphaseProxy* proxy) override {
            auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (other != self && !other->isStaticOrKinematicObject())
                other->activate(true);
            return true;
        }
    } waker;
    waker.self = &object;
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    btVector3 slack(0.05f, 0.05f, 0.05f);
    broadphase_->aabbTest(lo - slack, hi + slack, waker);
}

bool World::ShouldPair(const SimObject& a, const SimObject& b) const {
    // Events and contacts need a rigid body on at least one side, never the same one on both.
    if (a.owner == b.owner)
        return false;
    if (!a.hasShape || !b.hasShape)
        return false;
    // Solid pairs need a moving body: kinematic and static colliders do not collide with each other.
    if (!a.trigger && !b.trigger && !a.dynamic && !b.dynamic)
        return false;
    // Both ways: a collider's excluded layers make the matrix one-sided.
    if ((a.collidesWith & b.layerBits) == 0 || (b.collidesWith & a.layerBits) == 0)
        return false;
    if (settings_.ignoredPairs.empty())
        return true;
    // A single collider on each side: the ignore list decides here; compound children are filtered pair by
    // pair in the narrow phase.
    auto singleOf = [](const SimObject& o) -> const ColliderRec* {
        if (o.kind != ObjectKind::Body)
            return static_cast<const OwnObject&>(o).collider;
        const auto& body = static_cast<const BodyRec&>(o);
        return body.solids.size() == 1 ? body.solids[0] : nullptr;
    };
    const ColliderRec* ca = singleOf(a);
    const ColliderRec* cb = singleOf(b);
    return !(ca && cb && settings_.Ignored(ca->collider->GetInstanceID(), cb->collider->GetInstanceID()));
}

// ---- Colliders -------------------------------------------------------------------------------------------

BodyRec* World::FindOwnerBody(const Collider& collider) const {
    for (const Transform* t = collider.transform(); t; t = t->parent()) {
        // A body not (or no longer) registered is passed over: it is being built or taken away.
        Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>();
        if (rb && BodyOf(*rb))
            return rb->rec_;
    }
    return nullptr;
}

BodyRec* World::BodyOf(const Rigidbody& body) const {
    BodyRec* rec = body.rec_;
    if (!rec || rec->index >= bodies_.size() || bodies_[rec->index] != rec)
        return nullptr;
    return rec;
}

void World::AddCollider(Collider& collider) {
    if (collider.rec_)
        return;
    ColliderRec* rec = colliderPool_.Make();
    rec->collider = &collider;
    rec->object = collider.gameObject();
    rec->material = &collider.effectiveMaterial();
    rec->world = this;
    rec->transform = collider.transform();
    rec->serial = ++nextSerial_;
    rec->index = colliders_.size();
    colliders_.push_back(rec);
    bySerial_[rec->serial] = rec;
    collider.rec_ = rec;
    Watch(*rec);
    Attach(*rec);
}

void World::RemoveCollider(Collider& collider) {
    ColliderRec* rec = collider.rec_;
    if (!rec)
        return;
    Detach(*rec);
    Unwatch(*rec);
    bySerial_.erase(rec->serial);
    EraseValue(dirtyColliders_, rec);
    EraseValue(fresh_, rec);
    collider.rec_ = nullptr;
    SwapRemove(colliders_, rec);
    colliderPool_.Release(rec);
}

bool World::Registered(const Collider& collider, uint64_t serial) const {
    const ColliderRec* rec = collider.rec_;
    return rec && rec->serial == serial && rec->world == this;
}

void World::ColliderShapeChanged(Collider& collider) {
    if (ColliderRec* rec = collider.rec_)
        MarkDirty(*rec);
}

void World::ColliderTriggerChanged(Collider& collider) {
    // A new registration: the collider's pairs end without callbacks and start again as the new kind.
    RemoveCollider(collider);
    AddCollider(collider);
}

void World::RefreshCollider(Collider& collider) {
    ColliderRec* rec = collider.rec_;
    if (!rec)
        return;
    if (rec->own)
        Refresh(*rec->own);
    else if (rec->body)
        Refresh(*rec->body);
}

void World::MarkDirty(ColliderRec& rec) {
    if (rec.shapeDirty)
        return;
    rec.shapeDirty = true;
    dirtyColliders_.push_back(&rec);
}

void World::MarkDirty(BodyRec& body) {
    if (body.shapeDirty)
        return;
    body.shapeDirty = true;
    dirtyBodies_.push_back(&body);
}

// The collider's frame and scale now: relative to its body's object, or in the world.
void World::UpdateFrame(ColliderRec& rec) {
    const Transform& t = *rec.transform;
    ColliderGeometry g = rec.collider->geometry();
    btTransform world = ToBt(t.TransformPoint(g.center), t.rotation());
    rec.scale = t.lossyScale();
    rec.frame = rec.body ? ObjectTransform(*rec.body->transform).inverseTimes(world) : world;
}

void World::Attach(ColliderRec& rec) {
    Collider& collider = *rec.collider;
    rec.trigger = collider.isTrigger();
    rec.layer = collider.gameObject()->layer();
    rec.excluded = collider.excludeLayers().value;
    rec.kind = collider.geometry().kind;
    rec.body = FindOwnerBody(collider);
    UpdateFrame(rec);
    rec.poseVersion = rec.transform->poseVersion();
    if (!rec.shape || rec.shapeDirty) {
        BuildShape(rec);
        rec.shapeDirty = false;
        EraseValue(dirtyColliders_, &rec);
    }
    bool child = rec.body && !rec.trigger && rec.kind != ColliderGeometry::Kind::Mesh;
    if (child) {
        rec.body->solids.push_back(&rec);
        MarkDirty(*rec.body);
        return;
    }
    rec.fresh = true;
    fresh_.push_back(&rec);
    rec.own.emplace(rec.body ? ObjectKind::Follower : ObjectKind::Static);
    rec.own->collider = &rec;
    btCollisionObject& object = rec.own->object;
    object.setUserPointer(static_cast<SimObject*>(&*rec.own));
    object.setCollisionShape(rec.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (rec.trigger)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    object.setFriction(DefaultFrictionRoot());
    // Solid statics sleep; triggers and followers are tested every step, so overlaps never go stale.
    object.forceActivationState(rec.own->kind == ObjectKind::Static && !rec.trigger ? ISLAND_SLEEPING
                                                                                    : DISABLE_DEACTIVATION);
    PlaceOwn(rec);
    AddObject(*rec.own);
    if (rec.body)
        rec.body->followers.push_back(&rec);
    else
        WakeAround(object);
}

void World::Detach(ColliderRec& rec) {
    if (rec.own) {
        if (rec.own->kind == ObjectKind::Static && rec.own->inWorld)
            WakeAround(rec.own->object);
        RemoveObject(*rec.own);
        rec.own.reset();
        if (rec.body)
            EraseValue(rec.body->followers, &rec);
    } else if (rec.body) {
        EraseValue(rec.body->solids, &rec);
        MarkDirty(*rec.body);
        // The body's compound may still hold the shape until it is rebuilt.
        retiredShapes_.push_back(std::move(rec.shape));
    }
    rec.body = nullptr;
    rec.childIndex = -1;
}

// Where an own object stands: its body's object pose times its frame, or its frame in the world.
void World::PlaceOwn(ColliderRec& rec) {
    btTransform pose = rec.frame;
    if (rec.body) {
        Vector3 p;
        Quaternion q;
        ObjectPose(*rec.body, p, q);
        pose = ToBt(p, q) * rec.frame;
    }
    rec.own->object.setWorldTransform(pose);
    rec.own->object.setInterpolationWorldTransform(pose);
    if (rec.own->inWorld)
        world_->updateSingleAabb(&rec.own->object);
}

void World::PlaceFollowers(BodyRec& body) {
    for (ColliderRec* rec : body.followers)
        PlaceOwn(*rec);
}

// ---- Bodies ----------------------------------------------------------------------------------------------

void World::AddBody(Rigidbody& rb) {
    if (rb.rec_)
        return;
    BodyRec* rec = bodyPool_.Make();
    rec->world = this;
    rec->rb = &rb;
    rec->maxAngularVelocity = rb.maxAngularVelocity();
    rec->object = rb.gameObject();
    rec->transform = rb.transform();
    rec->index = bodies_.size();
    rec->kinematic = rb.isKinematic();
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, emptyShape_.get());
    info.m_friction = DefaultFrictionRoot();
    rec->body.emplace(info);
    rec->body->setUserPointer(static_cast<SimObject*>(rec));
    rec->body->setLinearVelocity(ToBt(rb.velocity_));
    rec->body->setAngularVelocity(ToBt(rb.angularVelocity_));
    BodyRec* raw = rec;
    bodies_.push_back(rec);
    rb.rec_ = raw;
    Watch(*raw);
    raw->poseVersion = raw->transform->poseVersion();
    // Claim the colliders below whose nearest body this is now.
    for (Collider* collider : rb.GetComponentsInChildren<Collider>()) {
        ColliderRec* crec = collider->rec_;
        if (!crec || crec->world != this || FindOwnerBody(*collider) != raw)
            continue;
        Detach(*crec);
        Attach(*crec);
    }
    for (auto& joint : joints_)
        joint->dirty = true;
    jointsDirty_ = true;
    MarkDirty(*raw);
}

void World::RemoveBody(Rigidbody& rb) {
    BodyRec* rec = BodyOf(rb);
    if (!rec)
        return;
    rb.velocity_ = ToEngine(rec->body->getLinearVelocity());
    rb.angularVelocity_ = ToEngine(rec->body->getAngularVelocity());
    for (JointRec* joint : std::vector<JointRec*>(rec->joints)) {
        DropConstraint(*joint);
        joint->dirty = true;
        jointsDirty_ = true;
    }
    RemoveObject(*rec);
    // Its colliders go to the next body up or become static; those going inactive wait for their own
    // disable hook.
    std::vector<ColliderRec*> carried = rec->solids;
    carried.insert(carried.end(), rec->followers.begin(), rec->followers.end());
    rb.rec_ = nullptr;
    for (ColliderRec* crec : carried) {
        Detach(*crec);
        if (crec->collider->gameObject()->activeInHierarchy())
            Attach(*crec);
    }
    EraseValue(dirtyBodies_, rec);
    EraseValue(written_, rec);
    EraseValue(moving_, rec);
    Unwatch(*rec);
    // The body's compound still names child shapes of colliders that are now elsewhere; it goes with it.
    SwapRemove(bodies_, rec);
    bodyPool_.Release(rec);
}

void World::BodyChanged(Rigidbody& rb) {
    if (BodyRec* rec = BodyOf(rb)) {
        if (rec->inWorld && !rec->shapeDirty) {
            ComputeMass(*rec);
            ApplyBodySettings(*rec);
            Wake(*rec);
        }
    }
}

void World::BodyShapeChanged(Rigidbody& rb) {
    if (BodyRec* rec = BodyOf(rb))
        MarkDirty(*rec);
}

void World::BodyFilterChanged(Rigidbody& rb) {
    BodyRec* rec = BodyOf(rb);
    if (!rec)
        return;
    bool wasKinematic = rec->kinematic;
    rec->kinematic = rb.isKinematic();
    // Joints reach the solver before the body's pairs are found again, so that linked bodies stay apart.
    for (JointRec* joint : rec->joints)
        PlaceConstraint(*joint);
    if (!rec->inWorld || rec->shapeDirty)
        return;
    if (wasKinematic != rec->kinematic) {
        // Mass and flags decide which list Bullet keeps the body in: change them while it is out.
        RemoveObject(*rec);
        ApplyBodySettings(*rec);
        AddObject(*rec);
        Wake(*rec);
    } else {
        ApplyBodySettings(*rec);
        Refresh(*rec);
    }
}

void World::ObjectPose(const BodyRec& body, Vector3& position, Quaternion& rotation) const {
    const btTransform& pose = body.body->getWorldTransform();
    if (body.comIsIdentity) {
        position = ToEngine(pose.getOrigin());
        rotation = ToEngine(pose.getRotation());
        return;
    }
    btTransform objectPose = pose * body.comInverse;
    position = ToEngine(objectPose.getOrigin());
    rotation = ToEngine(objectPose.getRotation());
}

void World::SetObjectPose(BodyRec& body, const Vector3& position, const Quaternion& rotation) {
    btTransform pose = ToBt(position, rotation) * body.com;
    body.body->setWorldTransform(pose);
    body.body->setInterpolationWorldTransform(pose);
    if (body.inWorld)
        world_->updateSingleAabb(&*body.body);
    PlaceFollowers(body);
}

void World::ComputeMass(BodyRec& body) {
    Rigidbody& rb = *body.rb;
    float mass = rb.mass();
    size_t n = body.solids.size();
    if (n == 0) {
        body.autoCenter = Vector3::zero;
        body.autoInertiaRotation = Quaternion::identity;
        body.autoInertia = Vector3::one;
    } else if (n == 1) {
        const ColliderRec& only = *body.solids[0];
        btVector3 inertia;
        only.shape->calculateLocalInertia(mass, inertia);
        body.autoCenter = ToEngine(only.frame.getOrigin());
        body.autoInertiaRotation = ToEngine(only.frame.getRotation());
        body.autoInertia = ToEngine(inertia);
    } else {
        // Uniform density: each child weighs by its volume.
        btCompoundShape compound(false, static_cast<int>(n));
        std::vector<btScalar> masses(n);
        float total = 0.0f;
        for (size_t i = 0; i < n; ++i) {
            ColliderRec& child = *body.solids[i];
            compound.addChildShape(child.frame, child.shape.get());
            btVector3 lo, hi;
            child.shape->getAabb(btTransform::getIdentity(), lo, hi);
            btVector3 size = hi - lo;
            float volume = size.x() * size.y() * size.z();
            if (child.kind == ColliderGeometry::Kind::Sphere)
                volume *= 0.5236f;  // a sphere fills pi / 6 of its box
            masses[i] = volume;
            total += volume;
        }
        for (size_t i = 0; i < n; ++i)
            masses[i] = total > 0.0f ? mass * masses[i] / total : mass / static_cast<float>(n);
        btTransform principal;
        btVector3 inertia;
        compound.calculatePrincipalAxisTransform(masses.data(), principal, inertia);
        body.autoCenter = ToEngine(principal.getOrigin());
        body.autoInertiaRotation = ToEngine(principal.getRotation());
        body.autoInertia = ToEngine(inertia);
    }
    Vector3 center = rb.customCenterOfMass_ ? rb.centerOfMass_ : body.autoCenter;
    Quaternion rotation = rb.customInertiaRotation_ ? rb.inertiaTensorRotation_ : body.autoInertiaRotation;
    body.com = ToBt(center, rotation);
    body.comInverse = body.com.inverse();
    body.comIsIdentity = SameFrame(body.com, btTransform::getIdentity());
    if (body.comIsIdentity) {
        body.com.setIdentity();
        body.comInverse.setIdentity();
    }
}

void World::ApplyBodySettings(BodyRec& body) {
    Rigidbody& rb = *body.rb;
    btRigidBody& b = *body.body;
    body.maxAngularVelocity = rb.maxAngularVelocity();
    int flags = b.getCollisionFlags();
    if (body.kinematic) {
        b.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        b.setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        b.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        Vector3 inertia = rb.customInertia_ ? rb.inertiaTensor_ : body.autoInertia;
        b.setMassProps(rb.mass(), ToBt(Abs(inertia)));
    }
    b.updateInertiaTensor();
    RigidbodyConstraints c = rb.constraints();
    auto free = [c](RigidbodyConstraints flag) { return HasFlag(c, flag) ? 0.0f : 1.0f; };
    b.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                free(RigidbodyConstraints::FreezePositionY),
                                free(RigidbodyConstraints::FreezePositionZ)));
    b.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                 free(RigidbodyConstraints::FreezeRotationY),
                                 free(RigidbodyConstraints::FreezeRotationZ)));
    b.setDamping(DampingFor(rb.drag(), dampingStep_), DampingFor(rb.angularDrag(), dampingStep_));
    if (rb.useGravity()) {
        b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(ToBt(settings_.gravity));
    } else {
        b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }
    if (rb.collisionDetectionMode() != CollisionDetectionMode::Discrete && body.HasSolids()) {
        btVector3 lo, hi;
        b.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 size = hi - lo;
        float smallest = std::min(size.x(), std::min(size.y(), size.z()));
        b.setCcdMotionThreshold(smallest * 0.5f);
        b.setCcdSweptSphereRadius(smallest * 0.4f);
    } else {
        b.setCcdMotionThreshold(0.0f);
    }
    b.setSleepingThresholds(kLinearSleepThreshold, kAngularSleepThreshold);
}

void World::RebuildBody(BodyRec& body) {
    body.shapeDirty = false;
    btRigidBody& b = *body.body;
    Vector3 position = body.transform->position();
    Quaternion rotation = body.transform->rotation();
    for (ColliderRec* rec : body.solids)
        UpdateFrame(*rec);
    ComputeMass(body);
    std::unique_ptr<btCollisionShape> previous = std::move(body.holder);
    btCollisionShape* shape = emptyShape_.get();
    if (body.solids.size() == 1 && SameFrame(body.com, body.solids[0]->frame)) {
        body.solids[0]->childIndex = -1;
        shape = body.solids[0]->shape.get();
    } else if (!body.solids.empty()) {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.solids.size()));
        btTransform toBody = body.com.inverse();
        for (size_t i = 0; i < body.solids.size(); ++i) {
            ColliderRec& rec = *body.solids[i];
            rec.childIndex = static_cast<int>(i);
            compound->addChildShape(toBody * rec.frame, rec.shape.get());
        }
        shape = compound.get();
        body.holder = std::move(compound);
    }
    bool wasIn = body.inWorld;
    // A body of one primitive resized (a character's capsule re-centred every frame) keeps its place in the
    // world and its pairs: the shape is of the same kind and its layers are the same. Anything else leaves
    // the world and comes back, so that its pairs are found again.
    uint32_t layers = 0;
    uint32_t collides = 0;
    for (const ColliderRec* rec : body.solids) {
        layers |= rec->layerBit();
        collides |= settings_.collides[static_cast<size_t>(rec->layer)] & ~rec->excluded;
    }
    const btCollisionShape* current = b.getCollisionShape();
    const bool inPlace = wasIn && !previous && !body.holder && current && current != emptyShape_.get() &&
                         shape != emptyShape_.get() && current->getShapeType() == shape->getShapeType() &&
                         layers == body.layerBits && collides == body.collidesWith;
    if (!inPlace)
        RemoveObject(body);
    b.setCollisionShape(shape);
    ApplyBodySettings(body);
    UpdateMaterialCallback(body);
    btTransform pose = ToBt(position, rotation) * body.com;
    b.setWorldTransform(pose);
    b.setInterpolationWorldTransform(pose);
    if (inPlace)
        world_->updateSingleAabb(&b);
    else
        AddObject(body);
    if (wasIn || body.kinematic)
        Wake(body);
    PlaceFollowers(body);
    body.poseVersion = body.transform->poseVersion();
    for (JointRec* joint : body.joints) {
        joint->dirty = true;
        jointsDirty_ = true;
    }
    previous.reset();
}

void World::TeleportBody(BodyRec& body) {
    SetObjectPose(body, body.transform->position(), body.transform->rotation());
    Wake(body);
}

// ---- Keeping up with the scene ---------------------------------------------------------------------------

void World::SyncForQuery() {
    // Most queries find nothing changed since the last one.
    if (changed_.empty() && dirtyColliders_.empty() && dirtyBodies_.empty() && !jointsDirty_ &&
        fresh_.empty())
        return;
    Sync();
}

void World::Sync() {
    BulletArena::Scope arena(arena_);
    FlushDirtyColliders();
    // Poses and layers are looked at only where a watched transform reported a change.
    if (!changed_.empty())
        ApplyChanges();
    FlushDirtyColliders();
    for (BodyRec* body : std::vector<BodyRec*>(dirtyBodies_))
        if (body->shapeDirty)
            RebuildBody(*body);
    dirtyBodies_.clear();
    retiredShapes_.clear();
    for (ColliderRec* rec : fresh_)
        rec->fresh = false;
    fresh_.clear();
    if (jointsDirty_) {
        jointsDirty_ = false;
        for (auto& joint : joints_)
            if (joint->dirty)
                BuildJoint(*joint);
    }
}

void World::FlushDirtyColliders() {
    std::vector<ColliderRec*> pending;
    pending.swap(dirtyColliders_);
    for (ColliderRec* rec : pending) {
        if (!rec->shapeDirty)
            continue;
        rec->shapeDirty = false;
        // The pose version is left for the scan, which also notices a move under another body.
        UpdateFrame(*rec);
        if (rec->IsChild()) {
            retiredShapes_.push_back(std::move(rec->shape));
            BuildShape(*rec);
            MarkDirty(*rec->body);
        } else if (rec->own) {
            ShapePtr old = std::move(rec->shape);
            BuildShape(*rec);
            rec->own->object.setCollisionShape(rec->shape.get());
            PlaceOwn(*rec);
            // A primitive resized stays the same kind of shape, so its pairs go on with the new one; a mesh's
            // pairs start again (pairs made since it was added have not met the old shape yet).
            const bool sameKind = old && old->getShapeType() == rec->shape->getShapeType() &&
                                  rec->kind != ColliderGeometry::Kind::Mesh;
            if (!rec->fresh && !sameKind)
                Refresh(*rec->own);
        } else {
            BuildShape(*rec);
        }
    }
}

void World::ApplyChanges() {
    std::vector<Transform*> changed;
    changed.swap(changed_);
    for (Transform* t : changed) {
        // Looked up by address first: a transform no longer watched may be gone.
        auto it = watched_.find(t);
        if (it == watched_.end())
            continue;
        t->MarkSeen();
        // Nothing registers or leaves during a sync (no callbacks run), so the entry stays as it is.
        if (BodyRec* body = it->second.body)
            ApplyBodyChange(*body);
        for (ColliderRec* rec : it->second.colliders)
            ApplyColliderChange(*rec);
    }
}

void World::ApplyBodyChange(BodyRec& body) {
    unsigned long long version = body.transform->poseVersion();
    if (version == body.poseVersion)
        return;
    body.poseVersion = version;
    if (body.inWorld && !body.shapeDirty)
        TeleportBody(body);
}

void World::ApplyColliderChange(ColliderRec& rec) {
    int layer = rec.collider->gameObject()->layer();
    if (layer != rec.layer) {
        rec.layer = layer;
        if (rec.own) {
            Refresh(*rec.own);
        } else if (rec.body) {
            MarkDirty(*rec.body);
        }
    }
    unsigned long long version = rec.transform->poseVersion();
    if (version == rec.poseVersion)
        return;
    rec.poseVersion = version;
    if (!rec.own && !rec.body)
        return;
    // Moved under another body (or out from under one): it joins its new owner.
    if (FindOwnerBody(*rec.collider) != rec.body) {
        Detach(rec);
        Attach(rec);
        return;
    }
    btTransform before = rec.frame;
    Vector3 scaleBefore = rec.scale;
    UpdateFrame(rec);
    if (!SameScale(scaleBefore, rec.scale)) {
        MarkDirty(rec);
        return;
    }
    if (SameFrame(before, rec.frame))
        return;
    if (rec.IsChild()) {
        MarkDirty(*rec.body);
    } else if (rec.own->kind == ObjectKind::Static) {
        WakeAround(rec.own->object);
        PlaceOwn(rec);
        WakeAround(rec.own->object);
    } else {
        PlaceOwn(rec);
    }
}

void World::Watch(BodyRec& body) {
    Watched& entry = watched_[body.transform];
    if (entry.body == nullptr && entry.colliders.empty())
        body.transform->SetWatcher(this);
    entry.body = &body;
}

void World::Watch(ColliderRec& rec) {
    Watched& entry = watched_[rec.transform];
    if (entry.body == nullptr && entry.colliders.empty())
        const_cast<Transform*>(rec.transform)->SetWatcher(this);
    entry.colliders.push_back(&rec);
}

void World::Unwatch(const BodyRec& body) {
    auto it = watched_.find(body.transform);
    if (it == watched_.end())
        return;
    it->second.body = nullptr;
    if (it->second.colliders.empty()) {
        if (body.transform->watcher() == this)
            body.transform->SetWatcher(nullptr);
        watched_.erase(it);
    }
}

void World::Unwatch(const ColliderRec& rec) {
    auto it = watched_.find(rec.transform);
    if (it == watched_.end())
        return;
    auto& list = it->second.colliders;
    list.erase(std::remove(list.begin(), list.end(), &rec), list.end());
    if (list.empty() && it->second.body == nullptr) {
        auto* t = const_cast<Transform*>(rec.transform);
        if (t->watcher() == this)
            t->SetWatcher(nullptr);
        watched_.erase(it);
    }
}

// What the step itself wrote back (the moved bodies and what rides on them) is already mirrored.
void World::ForgetOwnChanges() {
    for (Transform* t : changed_)
        if (watched_.count(t))
            t->MarkSeen();
    changed_.clear();
}

// ---- The step --------------------------------------------------------------------------------------------

void World::ApplyGravity() {
    Vector3 g = settings_.gravity;
    if (gravityApplied_ && g == appliedGravity_)
        return;
    gravityApplied_ = true;
    appliedGravity_ = g;
    world_->setGravity(ToBt(g));
    // Bullet skips sleeping bodies; they get it too.
    for (auto& body : bodies_)
        if (body->rb->useGravity())
            body->body->setGravity(ToBt(g));
}

void World::ApplyMoves() {
    if (moving_.empty())
        return;
    // In the bodies' order, as if every body were looked at.
    std::sort(moving_.begin(), moving_.end(),
              [](const BodyRec* a, const BodyRec* b) { return a->index < b->index; });
    for (BodyRec* pending : moving_) {
        BodyRec& body = *pending;
        Vector3 p;
        Quaternion q;
        ObjectPose(body, p, q);
        if (body.hasTargetPosition)
            p = body.targetPosition;
        if (body.hasTargetRotation)
            q = body.targetRotation;
        body.hasTargetPosition = body.hasTargetRotation = false;
        btTransform pose = ToBt(p, q) * body.com;
        if (body.kinematic) {
            // The step sweeps the body from its last pose to this one, with the matching velocity.
            body.body->setWorldTransform(pose);
            body.movedThisStep = true;
        } else {
            body.body->setWorldTransform(pose);
            body.body->setInterpolationWorldTransform(pose);
        }
        if (body.inWorld)
            world_->updateSingleAabb(&*body.body);
        Wake(body);
    }
    moving_.clear();
}

void World::Simulate(float deltaTime) {
    if (deltaTime <= 0.0f)
        return;
    if (deltaTime != dampingStep_) {
        dampingStep_ = deltaTime;
        for (auto& body : bodies_)
            body->body->setDamping(DampingFor(body->rb->drag(), deltaTime),
                                   DampingFor(body->rb->angularDrag(), deltaTime));
    }
    ApplyGravity();
    Sync();
    ApplyMoves();
    StepWheels(deltaTime);
    BulletArena::Scope arena(arena_);
    // The step records each body's velocity and activity before it moves (saveKinematicState).
    world_->stepSimulation(deltaTime, 0);
    WriteBack();
    UpdateKinematicSleep();
    CheckJointBreaks();
    contacts_.Collect(*this);
}

void World::WriteBack() {
    written_.clear();
    ++writeStep_;
    bool nested = false;
    for (BodyRec* body : bodies_) {
        if (!body->inWorld)
            continue;
        if (body->kinematic ? body->movedThisStep : (body->activeBefore || body->body->isActive())) {
            written_.push_back(body);
            body->writtenStep = writeStep_;
            nested = nested || body->transform->parent();
        }
    }
    // Parents before children, so that a parent's move does not shift a child already placed.
    auto depth = [](const BodyRec* b) {
        int d = 0;
        for (const Transform* t = b->transform->parent(); t; t = t->parent())
            ++d;
        return d;
    };
    if (nested)
        std::stable_sort(written_.begin(), written_.end(),
                         [&](const BodyRec* a, const BodyRec* b) { return depth(a) < depth(b); });
    // The colliders' own pose versions are left behind: their frames in the body do not change here.
    auto place = [this](BodyRec& body) {
        Vector3 p;
        Quaternion q;
        ObjectPose(body, p, q);
        Transform* t = body.transform;
        t->SetPositionAndRotation(p, q);
        body.poseVersion = t->poseVersion();
        for (ColliderRec* rec : body.followers) {
            rec->poseVersion = rec->transform->poseVersion();
            PlaceOwn(*rec);
        }
    };
    writingBack_ = true;
    bool carried = false;
    for (BodyRec* body : written_) {
        place(*body);
        carried = carried || body->transform->childCount() > 0;
    }
    // Bodies below a moved one were carried along by its transform: dynamic ones go back where the
    // simulation has them, kinematic ones follow their parent.
    if (carried) {
        for (auto& body : bodies_) {
            if (!body->inWorld || body->transform->poseVersion() == body->poseVersion)
                continue;
            if (body->writtenStep == writeStep_)
                continue;
            if (body->kinematic) {
                TeleportBody(*body);
                body->poseVersion = body->transform->poseVersion();
                for (ColliderRec* rec : body->followers)
                    rec->poseVersion = rec->transform->poseVersion();
            } else {
                place(*body);
            }
        }
    }
    writingBack_ = false;
    ForgetOwnChanges();
}

void World::UpdateKinematicSleep() {
    // A kinematic body that stopped moving rests after one more step (which brings its velocity to zero),
    // so that it no longer keeps what touches it awake.
    for (auto& body : bodies_) {
        if (!body->kinematic)
            continue;
        if (body->movedThisStep) {
            body->movedThisStep = false;
            body->idleSteps = 0;
            continue;
        }
        if (++body->idleSteps >= 2 && body->body->isActive())
            body->body->forceActivationState(ISLAND_SLEEPING);
    }
}

void World::DispatchContacts() {
    contacts_.Dispatch(*this);
    if (brokenJoints_.empty())
        return;
    auto broken = std::move(brokenJoints_);
    brokenJoints_.clear();
    for (auto& [joint, force] : broken) {
        if (!joint)
            continue;
        joint->gameObject()->SendMessage("OnJointBreak", force, false);
        if (joint)
            Object::Destroy(joint.get());
    }
}

void World::RefreshLayers(uint32_t layerBits) {
    for (auto& rec : colliders_) {
        if ((rec->layerBit() & layerBits) == 0)
            continue;
        if (rec->own)
            Refresh(*rec->own);
    }
    for (auto& body : bodies_)
        if ((body->layerBits & layerBits) != 0)
            Refresh(*body);
}

Bounds World::BoundsOf(const ColliderRec& rec) const {
    btTransform pose;
    if (rec.own) {
        pose = rec.own->object.getWorldTransform();
    } else if (rec.body) {
        pose = rec.body->body->getWorldTransform() * rec.body->comInverse * rec.frame;
    } else {
        return Bounds();
    }
    btVector3 lo, hi;
    rec.shape->getAabb(pose, lo, hi);
    Bounds b;
    b.SetMinMax(ToEngine(lo), ToEngine(hi));
    return b;
}

}  // namespace engine::physics_internal
