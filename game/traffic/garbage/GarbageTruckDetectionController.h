// GarbageTruckDetectionController: the trigger around a dumpster that tells an AI garbage truck it came in
// (it checks its heading) and that it left (it ends the collection and drives on).
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
}

namespace game {

class ContainerParameters;

class GarbageTruckDetectionController : public engine::MonoBehaviour {
public:
    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    static void Describe(engine::TypeBuilder<GarbageTruckDetectionController>&) {}

private:
    // Runtime state
    engine::Ref<ContainerParameters> containerParameters;
};

}  // namespace game
