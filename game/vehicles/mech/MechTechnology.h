// MechTechnology: the base of a mech's technology (the jetpack or the roller), a component beside the
// MechController that takes over the mech's movement while it is active. The mech's technology button
// activates it when it can be activated and deactivates it otherwise.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

class Ability;
class MechController;

class MechTechnology : public engine::MonoBehaviour {
public:
    float m_MaxForwardSpeed = 10.0f;  // metres per second
    float m_MaxBackwardSpeed = 6.0f;
    std::shared_ptr<engine::AudioClip> activationSound;
    std::shared_ptr<engine::AudioClip> deactivationSound;

    float MaxForwardSpeed() const { return m_MaxForwardSpeed; }
    float MaxBackwardSpeed() const { return m_MaxBackwardSpeed; }
    bool IsInitialized() const { return isInitialized; }

    virtual bool CanActivate() const { return true; }
    virtual bool CanMove() const { return true; }
    virtual bool IsActive() const { return false; }
    virtual bool IsFlying() const { return false; }
    virtual bool CanFly() const { return false; }

    void Initialize(MechController* controller);
    void Activate();
    void Deactivate();
    void Move(const engine::Vector2& dir) { OnMove(dir); }
    void Turn(float turn) { OnTurn(turn); }
    void MoveUp() { OnMoveUp(); }
    void MoveDown() { OnMoveDown(); }
    bool IsAbilitySupported(Ability* ability) { return OnIsAbilitySupported(ability); }

    static void Describe(engine::TypeBuilder<MechTechnology>& t);

protected:
    virtual void OnInitialize() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnMove(const engine::Vector2&) {}
    virtual void OnTurn(float) {}
    virtual void OnMoveUp() {}
    virtual void OnMoveDown() {}
    virtual bool OnIsAbilitySupported(Ability*) { return true; }

    engine::Animator* Animator() const;

    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<MechController> mechController;
    bool isInitialized = false;
};

}  // namespace game
