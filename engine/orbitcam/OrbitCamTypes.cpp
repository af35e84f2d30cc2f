#include "engine/orbitcam/OrbitCamTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/orbitcam/OrbitCam.h"

namespace engine {

void RegisterOrbitCamTypes() {
    TypeOf<OrbitCameraRig>();
    TypeOf<YawPitchMotor>();
    TypeOf<OrbitFollowMotor>();
    TypeOf<FirstPersonMotor>();
    TypeOf<KinematicMotor>();
    TypeOf<TransitionMotor>();
}

}  // namespace engine
