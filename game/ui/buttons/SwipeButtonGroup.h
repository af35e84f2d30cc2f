// SwipeButtonGroup: on-screen action buttons that hide together while one of them is held, so the finger
// can slide on to the camera pad. Only buttons that are set and active count; held and down are asked of
// the touch controls by each button's object name.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/touch/TouchButton.h"

namespace engine {
template <typename T>
class TypeBuilder;
}

namespace game {

struct SwipeButtonGroup {
    std::vector<engine::Ref<engine::TouchButton>> buttons;

    bool Pressed() const;
    bool PressedDown() const;
    bool AnyActive() const;
    // Visible or invisible without deactivating: an invisible button still works.
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    static void Describe(engine::TypeBuilder<SwipeButtonGroup>& t);

private:
    void SetVisible(bool visible);
};

}  // namespace game
