/*
 * Each Select method writes all three toggles, so the outcome does not depend on which one was on
 * before.
 */
#include "game/ui/menu/SelectDifficulty.h"

#include "engine/ui/Toggle.h"

namespace game {

namespace {

// A null toggle is skipped, and the remaining ones are still set.
void Set(engine::Toggle* toggle, bool on) {
    if (toggle)
        toggle->SetIsOn(on);
}

}  // namespace

void SelectDifficulty::SelectEasy(engine::Toggle* easy, engine::Toggle* medium, engine::Toggle* hard) {
    Set(easy, true);
    Set(medium, false);
    Set(hard, false);
}

void SelectDifficulty::SelectMed(engine::Toggle* easy, engine::Toggle* medium, engine::Toggle* hard) {
    Set(easy, false);
    Set(medium, true);
    Set(hard, false);
}

void SelectDifficulty::SelectHard(engine::Toggle* easy, engine::Toggle* medium, engine::Toggle* hard) {
    Set(medium, false);
    Set(easy, false);
    Set(hard, true);
}

}  // namespace game
