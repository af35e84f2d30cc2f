// PlayerMechController: the player's stick walks the mech while its manager is active; the technology
// button switches the jetpack or roller and the fly buttons climb and descend.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class MechController;
class MechManager;

class PlayerMechController : public engine::MonoBehaviour {
public:
    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<PlayerMechController>&) {}

private:
    engine::Ref<MechController> controller;
    engine::Ref<MechManager> manager;
};

}  // namespace game
