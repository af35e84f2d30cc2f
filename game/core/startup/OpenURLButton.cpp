/*
 * Opens the link when url() runs. Describe registers the field and the method under their text
 * names, so renaming either name changes what callers by name must use.
 */
#include "game/core/startup/OpenURLButton.h"

#include "engine/data/Field.h"
#include "engine/platform/Application.h"

namespace game {

void OpenURLButton::Describe(engine::TypeBuilder<OpenURLButton>& t) {
    engine::Field(t, "link", &OpenURLButton::link);
    t.Method("url", &OpenURLButton::url);
}

void OpenURLButton::url() {
    engine::Application::OpenURL(link);
}

}  // namespace game
