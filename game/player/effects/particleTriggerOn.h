// particleTriggerOn: plays the particle systems below it while the player, or a car he took (named
// "stolen"), is inside its trigger volume.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class particleTriggerOn : public engine::MonoBehaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    static void Describe(engine::TypeBuilder<particleTriggerOn>&) {}

private:
    void Switch(bool on);
};

}  // namespace game
