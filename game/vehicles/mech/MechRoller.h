// MechRoller: the mech's legs fold into wheels (1 s), it glides along where the stick points at up to
// m_MaxForwardSpeed with the rolling sound, and unfolds again (1 s) on the next press. It ignores the stick
// while folding and unfolding.
#pragma once

#include "engine/data/EnumCodec.h"
#include "game/core/services/DurationTimer.h"
#include "game/vehicles/mech/MechTechnology.h"

namespace engine {
class Rigidbody;
}

namespace game {

class MechSounds;

enum class MechRollerState { None = 0, Activating = 1, Activated = 2, Deactivating = 3 };

inline engine::EnumNames<MechRollerState> DescribeEnum(MechRollerState) {
    return {{MechRollerState::None, "None"},
            {MechRollerState::Activating, "Activating"},
            {MechRollerState::Activated, "Activated"},
            {MechRollerState::Deactivating, "Deactivating"}};
}

class MechRoller : public MechTechnology {
public:
    using State = MechRollerState;

    float m_ActivationDuration = 1.0f;
    float m_DeactivationDuration = 1.0f;

    State GetState() const { return state; }
    bool IsActive() const override { return state != State::None; }
    bool CanActivate() const override { return state == State::None; }
    bool CanMove() const override { return state == State::Activated; }

    void Update() override;

    static void Describe(engine::TypeBuilder<MechRoller>& t);

protected:
    void OnInitialize() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnMove(const engine::Vector2& dir) override;
    void OnTurn(float turn) override;

private:
    void StopRollingSound();

    // Runtime state
    State state = State::None;
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<MechSounds> sounds;
    DurationTimer activation;
    DurationTimer deactivation;
};

}  // namespace game
