#include "engine/physics/RegisterPhysicsTypes.h"

#include "engine/physics/PhysicsModule.h"

namespace engine {

void RegisterPhysicsTypes() {
    TypeOf<BoxCollider>();
    TypeOf<CapsuleCollider>();
    TypeOf<CharacterJoint>();
    TypeOf<FixedJoint>();
    TypeOf<HingeJoint>();
    TypeOf<MeshCollider>();
    TypeOf<PhysicMaterial>();
    TypeOf<Rigidbody>();
    TypeOf<SphereCollider>();
    TypeOf<SpringJoint>();
    TypeOf<WheelCollider>();
}

}  // namespace engine
