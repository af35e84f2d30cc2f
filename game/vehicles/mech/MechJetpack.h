// MechJetpack: the mech's jetpack. The button launches the mech from the ground (an impulse up); past the
// peak it flies (hover at a tenth of its weight with drag 1, climb and descend with the fly buttons,
// forward along where the stick points); the button in flight or during the launch makes it fall, and
// again while falling resumes the flight. Flying or falling, it lands by itself, with its shock wave, as
// soon as the ground is within 1 m below.
#pragma once

#include <memory>
#include <vector>

#include "engine/data/EnumCodec.h"
#include "engine/math/Vector3.h"
#include "game/vehicles/mech/MechTechnology.h"

namespace engine {
class Rigidbody;
}

namespace game {

class JetControl;
class MechSounds;

enum class JetpackState { None = 0, Launch = 1, Flying = 2, Landing = 3 };

inline engine::EnumNames<JetpackState> DescribeEnum(JetpackState) {
    return {{JetpackState::None, "None"},
            {JetpackState::Launch, "Launch"},
            {JetpackState::Flying, "Flying"},
            {JetpackState::Landing, "Landing"}};
}

class MechJetpack : public MechTechnology {
public:
    float LaunchForce = 8000.0f;
    float UpForce = 8000.0f;
    float DownForce = 8000.0f;
    float MoveForce = 1000.0f;
    std::shared_ptr<engine::AudioClip> launchSound;

    JetpackState State() const { return state; }
    bool ClimbRequested() const { return isFlyingUp; }
    bool DescentRequested() const { return isFlyingDown; }

    bool IsActive() const override { return state != JetpackState::None; }
    bool CanActivate() const override {
        return state == JetpackState::None || state == JetpackState::Landing;
    }
    bool IsFlying() const override { return state == JetpackState::Flying; }
    bool CanFly() const override { return true; }
    bool CanMove() const override { return true; }

    void Update() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<MechJetpack>& t);

protected:
    void OnInitialize() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnMove(const engine::Vector2& dir) override;
    void OnMoveUp() override;
    void OnMoveDown() override;

private:
    void StartLaunch();
    void EnterFlying();
    void EnterFalling();
    void ShowJets(bool shown);
    void SetAnimatorBool(const char* name, bool value);

    // Runtime state
    JetpackState state = JetpackState::None;
    std::vector<engine::Ref<JetControl>> jets;
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<MechSounds> sounds;
    bool launchRunning = false;
    engine::Vector3 launchStart;
    float launchPeak = 0.0f;
    bool isFlyingUp = false;
    bool isFlyingDown = false;
    bool isDeactivationRequest = false;
    float dragBackup = 0.0f;
};

}  // namespace game
