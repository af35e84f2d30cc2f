// AIController: the component base of the state-machine bodies (enemy tanks, mechs, dogs). Its owner drives
// a fixed lifecycle: Initialize, Spawn, Despawn, Respawn; each frame while enabled it runs OnUpdate, and
// when its object is destroyed it tells ControllerDestroy once.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/core/services/Event.h"

namespace game {

class AIController : public engine::MonoBehaviour {
public:
    AIController() = default;
    AIController(const AIController& other) : engine::MonoBehaviour(other) {}
    ~AIController() override = default;

    // Raised with the controller when its object is destroyed; subscribers are dropped afterwards.
    Event<AIController*> ControllerDestroy;

    void Initialize() { OnInitialize(); }
    void Spawn(const engine::Vector3& position) { OnSpawn(position); }
    void Despawn() { OnDespawn(); }
    void Respawn() { OnRespawn(); }

    void Update() override { OnUpdate(); }
    void OnDestroy() override;

protected:
    virtual void OnInitialize() {}
    virtual void OnSpawn(const engine::Vector3& position) { (void)position; }
    virtual void OnDespawn() {}
    virtual void OnRespawn() {}
    virtual void OnUpdate() {}
};

}  // namespace game
