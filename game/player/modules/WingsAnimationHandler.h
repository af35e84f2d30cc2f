// WingsAnimationHandler: the separate animator of a winged character's wings. The animator facade mirrors
// the flying parameters onto it; each frame it picks a random idle variant every 10 s, tells the wings
// whether the flight goes up or down, and plays them faster while any flight axis is in use.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "game/core/services/DurationTimer.h"

namespace game {

// Keeps no copy of the flight state: the setters write straight into the wings' animator and the
// getters read the same parameters back, so the animator is the single store. Update relies on
// this, as it derives the up/down flag and the playback speed from values set from outside.
// Without an animator the writes do nothing and the reads give false or zero.
class WingsAnimationHandler : public engine::MonoBehaviour {
public:
    // Playback speed while the three flight axes are exactly 0; one nonzero axis is enough for
    // OtherTimeScale.
    static constexpr float IdleTimeScale = 1.0f;
    static constexpr float OtherTimeScale = 1.5f;
    // Seconds between two picks of the idle variant; Awake starts the first wait, so the first
    // pick also comes only after this time.
    static constexpr float RandomTimeDelay = 10.0f;

    engine::Ref<engine::Animator> wingsAnimator;

    void Awake() override;
    void Update() override;

    void SetGlide(bool v) { SetBool(glideHash, v); }
    void SetUseCar(bool v) { SetBool(useCarHash, v); }
    void SetFly(bool v) { SetBool(flyHash, v); }
    void SetOnGround(bool v) { SetBool(onGroundHash, v); }
    void SetFwdGlide(bool v) { SetBool(fwdGlideHash, v); }
    void SetFlyX(float v) { SetFloat(flyXHash, v); }
    void SetFlyY(float v) { SetFloat(flyYHash, v); }
    void SetFlyZ(float v) { SetFloat(flyZHash, v); }
    void SetGlideY(float v) { SetFloat(glideYHash, v); }

    bool Glide() const { return GetBool(glideHash); }
    bool UseCar() const { return GetBool(useCarHash); }
    bool Fly() const { return GetBool(flyHash); }
    bool OnGround() const { return GetBool(onGroundHash); }
    bool FwdGlide() const { return GetBool(fwdGlideHash); }
    float FlyX() const { return GetFloat(flyXHash); }
    float FlyY() const { return GetFloat(flyYHash); }
    float FlyZ() const { return GetFloat(flyZHash); }
    // Has no public setter because Update derives it from FlyY and overwrites it each frame.
    float FlyUpDown() const { return GetFloat(flyUpDownHash); }
    float GlideY() const { return GetFloat(glideYHash); }
    // Gives 0 without an animator, which can't be told apart from a real state 0.
    int RandomState() const { return wingsAnimator ? wingsAnimator->GetInteger(randomStateHash) : 0; }

    static void Describe(engine::TypeBuilder<WingsAnimationHandler>& t);

private:
    // The null test comes first and short-circuits, so an empty reference reads as false instead
    // of being dereferenced.
    bool GetBool(int hash) const { return wingsAnimator && wingsAnimator->GetBool(hash); }
    void SetBool(int hash, bool v) {
        if (wingsAnimator)
            wingsAnimator->SetBool(hash, v);
    }
    float GetFloat(int hash) const { return wingsAnimator ? wingsAnimator->GetFloat(hash) : 0.0f; }
    void SetFloat(int hash, float v) {
        if (wingsAnimator)
            wingsAnimator->SetFloat(hash, v);
    }

    // Each name is hashed once per instance, so the per-frame calls pass integers. The strings
    // have to match the parameter names in the animator's controller exactly.
    int flyXHash = engine::Animator::StringToHash("FlyX");
    int flyZHash = engine::Animator::StringToHash("FlyZ");
    int flyYHash = engine::Animator::StringToHash("FlyY");
    int flyUpDownHash = engine::Animator::StringToHash("FlyUpDown");
    int useCarHash = engine::Animator::StringToHash("UseCar");
    int glideHash = engine::Animator::StringToHash("Glide");
    int flyHash = engine::Animator::StringToHash("Fly");
    int onGroundHash = engine::Animator::StringToHash("OnGround");
    int fwdGlideHash = engine::Animator::StringToHash("FwdGlide");
    int glideYHash = engine::Animator::StringToHash("GlideY");
    int randomStateHash = engine::Animator::StringToHash("RandomState");

    // Runtime state
    DurationTimer RandomTimer;
};

}  // namespace game
