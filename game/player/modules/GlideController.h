// GlideController: takes over when the player falls fast with no ground within the motor's ground ray: the
// character spreads out and glides, steered by the stick, until it lands or stops falling. Gravity stays
// on; forward stick adds thrust, mostly forward at low speed and with more lift when falling fast, and the
// sideways speed is damped. The lift is sized for the body: its upward part works per LiftMass kilograms,
// so that a grown person with the stick forward settles into a glide of about 4 m/s down.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/core/services/DurationTimer.h"
#include "game/player/motor/ICharacterModule.h"

namespace engine {
class Rigidbody;
}

namespace game {

class PlayerAnimatorHandler;
class CharacterControl;
class WingsAnimationHandler;

class GlideController : public engine::MonoBehaviour, public ICharacterModule {
public:
    static constexpr float StartGlideSpeed = -10.0f;
    static constexpr float MaxGlideMoveForce = 1200.0f;
    static constexpr float MaxForwardForceCoeff = 3.0f;
    static constexpr float TresholdForwardSpeed = 20.0f;
    static constexpr float MaxUpForceCoeff = 3.0f;
    static constexpr float TresholdDownSpeed = 40.0f;
    // The body mass the thrust's upward part is designed for; heavier bodies get it in proportion.
    static constexpr float LiftMass = 4.4f;

    void Awake() override;

    void Run() override;
    bool Running() override;
    void Stop() override;
    // Falling faster than 10 m/s with no ground within the motor's ground ray.
    virtual bool Runnable();
    // The physics step; move in world space.
    virtual void Control(const engine::Vector3& move);
    // The glide or the roll out of it plays: a crash now ragdolls.
    virtual bool Crashable();

private:
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<PlayerAnimatorHandler> animatorHandler;
    engine::Ref<CharacterControl> characterControl;
    engine::Ref<WingsAnimationHandler> wingsHandler;

    // Runtime state
    DurationTimer stopTimer;
};

}  // namespace game
