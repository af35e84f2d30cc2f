// MechCabinRotator: the mech's cabin turns about its vertical axis toward the player's aim point (or the
// AI's target, RotateTo), never more than maxAngle either side of the legs, and hums while it turns.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumCodec.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
}

namespace game {

enum class MechCabinControlType { Stay = 0, Home = 1, PlayerControl = 2, Target = 3 };

inline engine::EnumNames<MechCabinControlType> DescribeEnum(MechCabinControlType) {
    return {{MechCabinControlType::Stay, "Stay"},
            {MechCabinControlType::Home, "Home"},
            {MechCabinControlType::PlayerControl, "PlayerControl"},
            {MechCabinControlType::Target, "Target"}};
}

class MechCabinRotator : public engine::MonoBehaviour {
public:
    using ControlType = MechCabinControlType;
    static constexpr float SoundHold = 0.2f;

    ControlType Type = ControlType::Stay;
    float horizontalSpeed = 100.0f;
    float maxAngle = 90.0f;
    // The cabin it turns: its own object when left empty (a look's pivot otherwise).
    engine::Ref<engine::Transform> cabin;
    // Under the same parent as the cabin.
    engine::Ref<engine::Transform> localVirtualTarget;

    // Only in Target: puts the local virtual target there and turns toward it.
    void RotateTo(const engine::Vector3& position);
    engine::Transform* Cabin() { return cabin ? cabin.get() : transform(); }
    const engine::Transform* Cabin() const { return cabin ? cabin.get() : transform(); }

    void Start() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<MechCabinRotator>& t);

private:
    void TurnToward(const engine::Vector3& localDirection, float step);
    void UpdateSound(bool turned, float step);
    void StopSound();

    // Runtime state
    engine::Ref<engine::Transform> virtualTarget;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Vector3 initialEuler;
    float soundTimer = 0.0f;
    bool started = false;
};

}  // namespace game
