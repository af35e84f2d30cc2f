// ButtonsSwipeManager: while the player holds an on-screen action button, its group hides and the camera
// pad ("CameraPad") takes the same finger sliding onto it (swipe-in); releasing brings the group back. A
// press in another group moves the swipe there. The keyboard mode has no fingers: it does nothing then.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/ui/buttons/SwipeButtonGroup.h"

namespace game {

class ButtonsSwipeManager : public engine::MonoBehaviour {
public:
    static constexpr const char* CameraPadName = "CameraPad";

    std::vector<SwipeButtonGroup> buttonGroups;

    void Update() override;
    void SwipeIn();
    void SwipeOut();

    bool swiped() const { return swiped_; }

    static void Describe(engine::TypeBuilder<ButtonsSwipeManager>& t);

private:
    void SetSwipeIn(bool on);

    // Runtime state: the index of the group being pressed, -1 for none.
    int swipedGroup = -1;
    bool swiped_ = false;
};

}  // namespace game
