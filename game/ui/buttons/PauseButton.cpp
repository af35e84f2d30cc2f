#include "game/ui/buttons/PauseButton.h"

#include "game/core/panels/Pauser.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

void PauseButton::Describe(engine::TypeBuilder<PauseButton>& t) {
    t.Method("OnClick", &PauseButton::OnClick);
}

// Looked up at first need: the services of the scene all exist by then.
Pauser* PauseButton::FindPauser() {
    if (!pauser)
        pauser = ServiceLocator::Get<Pauser>();
    return pauser.get();
}

void PauseButton::OnClick() {
    if (Pauser* p = FindPauser())
        p->Pause();
}

void PauseButton::OnApplicationPause(bool paused) {
    if (paused)
        OnClick();
}

}  // namespace game
