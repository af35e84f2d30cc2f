// TimeHide: a popup that hides itself after `Timed` seconds of game time. Shown over a paused game it lets
// the game run meanwhile (time scale 1) and pauses it again as it hides.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"

namespace game {

class TimeHide : public engine::MonoBehaviour {
public:
    float Timed = 3.0f;

    void OnEnable() override;

    bool liftedPause() const { return Pause; }

    static void Describe(engine::TypeBuilder<TimeHide>& t);

private:
    engine::IEnumerator HideLater();

    // Runtime state: it lifted a pause.
    bool Pause = false;
};

}  // namespace game
