// Ability: a timed power placed under its owner (the player or a mech). The owner decides when it may start
// and pays its energy; the ability does its effect, times itself, and tells the owner through IsRunning and
// AnimParam which cast animation to show.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/core/services/DurationTimer.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class Ability : public engine::MonoBehaviour {
public:
    float Radius = 0.0f;
    // Seconds; 0 or less runs until the owner stops it.
    float Duration = 0.0f;
    // Seconds of cast animation; 0 or less means none.
    float CastTime = 0.0f;
    // The owner may move while it runs.
    bool CanMove = true;
    // Energy fractions: needed to start, and spent per second while running.
    float MinEnergyRequired = 0.0f;
    float EnergyDrain = 0.0f;
    // The animator's "MagicShield" value while casting.
    int m_AnimParam = 0;
    std::shared_ptr<engine::AudioClip> ActivationSound;

    // Remembers the owner, parks the object at the owner's origin and deactivates it.
    void Initialize(engine::GameObject* owner);
    // Ignored while running or when OnCanActivate refuses.
    void Activate(const engine::Vector3& position);
    void Deactivate();
    void ResetDuration();

    engine::GameObject* Owner() const { return owner.get(); }
    bool IsRunning() const { return isRunning; }
    int AnimParam() const { return animParam; }

    void Update() override;

    static void Describe(engine::TypeBuilder<Ability>& t);

protected:
    virtual void OnInitialized() {}
    virtual void OnActivated(const engine::Vector3&) {}
    virtual void OnDeactivated() {}
    virtual bool OnCanActivate() { return true; }

private:
    // Runtime state
    engine::Ref<engine::GameObject> owner;
    engine::Ref<engine::AudioSource> audioSource;
    bool isRunning = false;
    int animParam = 0;
    DurationTimer timer;
    DurationTimer castTimer;
};

}  // namespace game
