// RiderIK: holds a rider's hands on the handlebars and his feet on the pedals of the vehicle he rides
// (full weights), in the animator's IK pass.
#pragma once

namespace engine {
class Animator;
}

namespace game {

class VehicleComponents;

struct RiderIK {
    RiderIK() = delete;

    // Hands on leftHandle and rightHandle (position and rotation); nothing for a missing handle.
    static void Hands(engine::Animator& animator, const VehicleComponents* vehicle);
    // Feet on leftPedal and rightPedal, `above` metres higher (position only).
    static void Feet(engine::Animator& animator, const VehicleComponents* vehicle, float above);
};

}  // namespace game
