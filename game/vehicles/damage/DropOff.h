// DropOff: a detachable body part (a bumper, a door) that falls off once its deformable part's structural
// damage exceeds `impactLimit`: it is tagged "FallenVehiclePart", leaves the vehicle as a loose 0.1 kg body
// and is hidden by a Destroy component once the player is far away.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class DeformablePart;
}

namespace game {

class DropOff : public engine::MonoBehaviour {
public:
    static constexpr float FallenMass = 0.1f;

    // Editor-set
    float impactLimit = 0.1f;

    bool IsDroppedOff() const { return isDroppedOff; }
    void Process();
    void Now() {
        if (!isDroppedOff)
            Process();
    }

    void Awake() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<DropOff>& t);

private:
    void OnDeformed(engine::DeformablePart* part);

    // Runtime state
    engine::Ref<engine::DeformablePart> deformable;
    bool isDroppedOff = false;
};

}  // namespace game
