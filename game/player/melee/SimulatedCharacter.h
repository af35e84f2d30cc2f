// SimulatedCharacter: sits on the simulator's hidden characters and swallows the strike events of the
// clips they play, so that a simulated grab deals no damage.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class SimulatedCharacter : public engine::MonoBehaviour {
public:
    void OnSwing() {}
    void OnStrike(int index) { (void)index; }

    static void Describe(engine::TypeBuilder<SimulatedCharacter>& t) {
        t.Method("OnSwing", &SimulatedCharacter::OnSwing).Method("OnStrike", &SimulatedCharacter::OnStrike);
    }
};

}  // namespace game
