// AirplaneManager: who flies the airplane. The airplane driver activates it when its character has taken
// the seat (the flight model turns active) and deactivates it when he leaves.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class AirplaneController;

class AirplaneManager : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> Owner;

    bool IsActive() const { return Owner != nullptr; }
    void Activate(engine::GameObject* owner);
    void Deactivate();
    AirplaneController* Controller() const { return controller.get(); }

    void Awake() override;

    static void Describe(engine::TypeBuilder<AirplaneManager>&) {}

private:
    engine::Ref<AirplaneController> controller;
};

}  // namespace game
