// ContainerDetectorController: the trigger on a garbage truck's forks; it tells which dumpster stands
// square in front of them (85 to 95 degrees between truck and dumpster).
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
}

namespace game {

class ContainerParameters;
class GarbageTruckManager;

class ContainerDetectorController : public engine::MonoBehaviour {
public:
    ContainerParameters* ActualContainer() const { return actualContainer.get(); }
    void SetActualContainer(ContainerParameters* container) { actualContainer = container; }

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    static void Describe(engine::TypeBuilder<ContainerDetectorController>&) {}

private:
    // Runtime state
    engine::Ref<ContainerParameters> actualContainer;
    engine::Ref<GarbageTruckManager> garbagetruckManager;
};

}  // namespace game
