/*
 * Starts a hide coroutine at each enable, with the Pause flag carrying from OnEnable to HideLater
 * whether a pause was lifted.
 */
#include "game/ui/hud/TimeHide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/core/panels/Pauser.h"

namespace game {

void TimeHide::Describe(engine::TypeBuilder<TimeHide>& t) {
    engine::Field(t, "Timed", &TimeHide::Timed);
}

void TimeHide::OnEnable() {
    if (engine::Time::timeScale() < 0.1f) {
        Pause = true;
        engine::Time::SetTimeScale(1.0f);
    }
    // Started after the scale is raised, because the wait counts game time and would barely
    // advance in a pause.
    StartCoroutine(HideLater());
}

engine::IEnumerator TimeHide::HideLater() {
    co_yield engine::WaitForSeconds{Timed};
    if (Pause) {
        Pause = false;
        engine::Time::SetTimeScale(Pauser::PAUSE_TIME_SCALE);
    }
    gameObject()->SetActive(false);
}

}  // namespace game
