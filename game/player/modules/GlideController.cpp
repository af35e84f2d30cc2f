/*
 * Shapes a fall into a glide for as long as the animator's glide flag is set; that flag is the
 * only running state. Run raises it when Runnable agrees, and Control damps the velocity and adds
 * thrust in each physics step. Ground contact or a fall that stays slow makes Control call Stop,
 * which lowers the flag.
 */
#include "game/player/modules/GlideController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/player/modules/WingsAnimationHandler.h"
#include "game/player/motor/CharacterControl.h"
#include "game/player/motor/PlayerAnimatorHandler.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

void GlideController::Awake() {
    using CustomUnityExtensions::GetComponentSafe;
    engine::GameObject* o = gameObject();
    rigidbody = GetComponentSafe<engine::Rigidbody>(o);
    animatorHandler = GetComponentSafe<PlayerAnimatorHandler>(o);
    characterControl = GetComponentSafe<CharacterControl>(o);
    wingsHandler = o->GetComponent<WingsAnimationHandler>();
}

bool GlideController::Runnable() {
    // Falling speeds are negative: -12 may start a glide, exactly -10 may not.
    if (!rigidbody || !characterControl || rigidbody->velocity().y >= StartGlideSpeed)
        return false;
    engine::RaycastHit hit;
    return !characterControl->IsGroundedRaw(hit);
}

bool GlideController::Running() {
    return animatorHandler && animatorHandler->Glide();
}

bool GlideController::Crashable() {
    return animatorHandler &&
           (animatorHandler->GlideState().Running() || animatorHandler->RollFromGlideState().Running());
}

void GlideController::Run() {
    if (Running() || !Runnable() || !animatorHandler)
        return;
    animatorHandler->SetGlide(true);
    animatorHandler->GlideY().ForceValue(1.0f);
}

void GlideController::Stop() {
    if (animatorHandler)
        animatorHandler->SetGlide(false);
    stopTimer.Stop();
}

void GlideController::Control(const Vector3& move) {
    if (!Running() || !rigidbody)
        return;
    engine::RaycastHit hit;
    if (characterControl && characterControl->IsGroundedRaw(hit)) {
        Stop();
        return;
    }
    // Gliding ends after 0.4 s without falling.
    if (rigidbody->velocity().y <= -1.0f) {
        // A single step of falling at 1 m/s or more resets the count, so the slow time must be
        // unbroken.
        stopTimer.Stop();
    } else {
        if (!stopTimer.Running())
            stopTimer.Run(0.4f);
        if (stopTimer.Done()) {
            Stop();
            return;
        }
    }

    engine::Transform* t = transform();
    // The stick's forward part in the body's own space; a negative value brakes and gives no
    // thrust.
    const float a = t->InverseTransformDirection(move).z;
    const float f = std::max(a, 0.0f);
    AutoBlend& glideY = animatorHandler->GlideY();
    glideY.BlendTo(f);

    const Vector3 v = t->InverseTransformDirection(rigidbody->velocity());
    // Grows with the falling speed: 1 at rest, 2 at 20 m/s down, 3 from 40 m/s down.
    const float upCoeff = v.y <= 0.0f
                              ? Mathf::Lerp(MaxUpForceCoeff, 1.0f,
                                            Mathf::Clamp01((v.y + TresholdDownSpeed) / TresholdDownSpeed))
                              : 1.0f;
    // Per step, forward speed keeps 80 percent with the stick back, 94 percent with it centred and
    // all of it with the stick fully forward.
    const float z = a < 0.0f ? v.z * 0.8f : v.z * (0.94f + 0.06f * f);
    // Thrust fades as speed builds: 3 at standstill, 2 at 10 m/s, 1 from 20 m/s.
    const float forwardCoeff =
        Mathf::Lerp(1.0f, MaxForwardForceCoeff,
                    Mathf::Clamp01((TresholdForwardSpeed - std::max(z, 0.0f)) / TresholdForwardSpeed));
    rigidbody->SetVelocity(t->TransformDirection(Vector3(v.x * 0.8f, v.y, z)));
    // lerp(forward, up, 0.3), its upward part carrying the body's weight.
    const float lift = std::max(1.0f, rigidbody->mass() / LiftMass);
    const Vector3 thrust = t->forward() * (forwardCoeff * 0.7f) + t->up() * (upCoeff * 0.3f * lift);
    rigidbody->AddForce(thrust * (MaxGlideMoveForce * f / 10.0f), engine::ForceMode::Force);

    glideY.Update(engine::Time::fixedDeltaTime());
    if (wingsHandler)
        wingsHandler->SetGlideY(glideY.TargetValue);
}

}  // namespace game
