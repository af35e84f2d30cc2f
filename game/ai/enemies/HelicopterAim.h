// HelicopterAim: turns the gunship's gun pivot toward the virtual player each
// frame, within 30 degrees up, 45 degrees down and 30 degrees to either side,
// keeping the pivot's own roll.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

class HelicopterAim : public engine::MonoBehaviour {
public:
    static constexpr float MaxXTopAngle = 30.0f;
    static constexpr float MaxXBottomAngle = 45.0f;
    static constexpr float MaxYAngle = 30.0f;

    // The virtual player object; it shares the pivot's parent.
    engine::Ref<engine::Transform> virtualPlayerTransform;

    void Awake() override;
    void Update() override;

    // The last aim angles, before the limits.
    const engine::Vector3& Angles() const { return angles; }

    static void Describe(engine::TypeBuilder<HelicopterAim>& t);

private:
    // Runtime state
    engine::Vector3 angles;
    engine::Vector3 initialEuler;
};

}  // namespace game
