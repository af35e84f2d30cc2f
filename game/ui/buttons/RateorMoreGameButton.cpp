#include "game/ui/buttons/RateorMoreGameButton.h"

#include "engine/data/Field.h"
#include "engine/platform/Application.h"

namespace game {

void RateorMoreGameButton::Describe(engine::TypeBuilder<RateorMoreGameButton>& t) {
    engine::Field(t, "googlePlay", &RateorMoreGameButton::googlePlay);
    engine::Field(t, "rateOn", &RateorMoreGameButton::rateOn);
    t.Method("OnClick", &RateorMoreGameButton::OnClick);
}

// The identifier is appended to a copy each time, never to the link kept.
void RateorMoreGameButton::OnClick() {
    engine::Application::OpenURL(rateOn ? googlePlay + engine::Application::identifier() : googlePlay);
}

}  // namespace game
