// What the world keeps for each registered collider, body and joint, and the record behind every Bullet
// collision object (its user pointer).
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/Pool.h"

namespace engine {
class GameObject;
class Joint;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::physics_internal {

class World;
struct BodyRec;
struct ColliderRec;
struct JointRec;

enum class ObjectKind {
    Static,    // a collider without a body
    Follower,  // a trigger or mesh collider riding along with its body
    Body,      // a rigid body with its solid primitive colliders
};

struct SimObject {
    explicit SimObject(ObjectKind kind) : kind(kind) {}
    ObjectKind kind;
    bool inWorld = false;
    // What the pair filter reads, set each time the object enters the world, so that the filter (called
    // for every overlap of moving boxes in every step) touches nothing else.
    const BodyRec* owner = nullptr;  // its body (itself for a body); empty for a static
    uint32_t layerBits = 0;          // the layers of its colliders
    uint32_t collidesWith = 0;       // the layers those collide with
    bool trigger = false;
    bool dynamic = false;
    bool hasShape = true;  // false for a body without solid colliders
};

// A collision object of its own, for one collider.
struct OwnObject : SimObject {
    explicit OwnObject(ObjectKind kind) : SimObject(kind) {}
    btCollisionObject object;
    ColliderRec* collider = nullptr;
};

// What the contacts read for every touching pair in every step comes first: its key, kind and listeners in
// the record's first cache line, its body's listeners in the second; the rest is read when the collider
// changes or a pair is found.
struct alignas(64) ColliderRec {
    uint64_t serial = 0;      // unique per registration, the key of contact pairs
    BodyRec* body = nullptr;  // the body it belongs to (as a compound child or a follower)
    GameObject* object = nullptr;
    int layer = 0;
    bool trigger = false;
    // Whether scripts on its object and on its body's object listen, kept while their components stay.
    struct ListenCache {
        const GameObject* object = nullptr;
        unsigned long long version = ~0ull;     // the object's component version
        unsigned long long sceneEpoch = ~0ull;  // the scene's component epoch when last checked
        bool listens = false;
    };
    ListenCache ownListeners;
    ListenCache bodyListeners;
    uint32_t excluded = 0;  // the layers it never meets (its excludeLayers), read when a pair is found
    Collider* collider = nullptr;
    const PhysicMaterial* material = nullptr;  // the collider's effective material
    World* world = nullptr;
    const Transform* transform = nullptr;
    size_t index = 0;  // slot in the world's list
    ColliderGeometry::Kind kind = ColliderGeometry::Kind::Box;
    ShapePtr shape;
    // Mesh storage the triangle shape points into.
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;

    std::optional<OwnObject> own;  // statics and followers
    int childIndex = -1;           // slot in the body's compound, -1 when it is the body's direct shape
    // The collider frame: relative to the body's object for children and followers, else in the world.
    btTransform frame = btTransform::getIdentity();
    Vector3 scale = Vector3::one;
    // The transform's pose version when the collider last looked at it. The step's write-back of its body
    // leaves it behind, so a later look compares the frame.
    unsigned long long poseVersion = ~0ull;
    bool shapeDirty = false;
    bool fresh = false;  // attached since the last sync: nothing has paired with its shape yet

    bool IsChild() const { return body != nullptr && !own; }
    uint32_t layerBit() const { return 1u << layer; }
};

// What the step reads and writes for every body sits in the record's first two cache lines, with its head
// and before the Bullet body; the rest is read when the body changes.
struct alignas(64) BodyRec : SimObject {
    BodyRec() : SimObject(ObjectKind::Body) {}
    Transform* transform = nullptr;
    unsigned long long poseVersion = ~0ull;
    float maxAngularVelocity = 0.0f;  // the body's cap, read for every moving body in every step
    bool kinematic = false;
    bool comIsIdentity = true;
    bool shapeDirty = false;
    bool movedThisStep = false;
    bool activeBefore = false;
    // Pending moves of MovePosition / MoveRotation.
    bool hasTargetPosition = false;
    bool hasTargetRotation = false;
    int idleSteps = 0;  // kinematic: steps since it last moved
    // Velocities before the step, for the relative velocity of contacts.
    Vector3 preVelocity;
    unsigned long long writtenStep = 0;  // the step that last wrote this body back
    std::vector<ColliderRec*> followers;
    GameObject* object = nullptr;  // read with every touching pair of its colliders
    std::optional<btRigidBody> body;
    World* world = nullptr;
    Rigidbody* rb = nullptr;
    size_t index = 0;
    std::unique_ptr<btCollisionShape> holder;  // the compound or the empty shape; null for a direct shape
    std::vector<ColliderRec*> solids;          // compound children in order
    std::vector<JointRec*> joints;             // joints on this body or connected to it
    // The body frame (mass centre and principal axes) in the object's frame, and its inverse.
    btTransform com = btTransform::getIdentity();
    btTransform comInverse = btTransform::getIdentity();
    Vector3 autoCenter;
    Quaternion autoInertiaRotation = Quaternion::identity;
    Vector3 autoInertia = Vector3::one;
    Vector3 targetPosition;
    Quaternion targetRotation = Quaternion::identity;
    unsigned long long wheelStep = 0;  // the step its wheels were last counted in, and how many
    int wheelCount = 0;
    int wheelBraking = 0;  // of them braked on the ground

    bool HasSolids() const { return !solids.empty(); }
};

struct JointRec {
    Joint* joint = nullptr;
    World* world = nullptr;
    size_t index = 0;
    BodyRec* a = nullptr;
    BodyRec* b = nullptr;  // empty: fixed to the world
    std::unique_ptr<btTypedConstraint> constraint;
    // Whether the constraint is in the dynamics world: only while one of its bodies is simulated (a joint
    // between kinematic bodies, a ragdoll at rest, does nothing and would cost the solver every step).
    bool inSolver = false;
    btJointFeedback feedback;
    // The joint frame in each object's space, fixed when the joint is first built, so that rebuilding it
    // (a body's shape or mass centre changed) keeps its rest pose.
    bool framesKnown = false;
    btTransform frameInA = btTransform::getIdentity();
    btTransform frameInB = btTransform::getIdentity();  // in the world when b is empty
    bool dirty = true;
    bool broken = false;
};

}  // namespace engine::physics_internal
