// The weapon group switch of the combat vehicle panels: its buttons step through the group's weapons with
// wrapping and show the current one's name; without a controller it hides and ignores them.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/player/weapons/WeaponController.h"
#include "game/player/weapons/WeaponLauncher.h"
#include "game/ui/hud/WeaponSwitchControl.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace uitest {

// Builds a group of three launchers and a control whose text and two buttons are child objects,
// then presses the buttons through onClick. A press has to travel from the button through the
// control to the controller's index and come back as the shown name. The type registry is filled
// once, before the suite's test runs.
class WeaponSwitchControlTest : public coretest::GameTest {
protected:
    static void SetUpTestSuite() { game::RegisterTypes(); }
};

TEST_F(WeaponSwitchControlTest, TheButtonsStepThroughTheGroupWithWrapping) {
    GameObject* group = Make("Guns");
    auto* controller = group->AddComponent<game::WeaponController>();
    for (const char* name : {"Minigun", "Rockets", "Cannon"}) {
        auto* launcher = Make(name, group)->AddComponent<game::WeaponLauncher>();
        launcher->gunName = name;
        controller->WeaponLists.emplace_back(launcher);
    }
    GameObject* o = Make("Switch");
    // Kept inactive while the text and buttons are assigned, so that code run on activation finds
    // them set.
    o->SetActive(false);
    auto* control = o->AddComponent<game::WeaponSwitchControl>();
    control->textWeapon = Make("Name", o)->AddComponent<Text>();
    control->buttonNext = Make("Next", o)->AddComponent<Button>();
    control->buttonPrev = Make("Prev", o)->AddComponent<Button>();
    o->SetActive(true);
    control->SetController(nullptr);
    EXPECT_FALSE(o->activeSelf());
    // The controller exists but has not been handed over yet, so its index must stay at 0.
    control->buttonNext->onClick.Invoke();
    EXPECT_EQ(controller->CurrentWeapon, 0) << "ignored without a controller";

    control->SetController(controller);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(control->textWeapon->text(), "Minigun");
    control->buttonPrev->onClick.Invoke();
    EXPECT_EQ(control->textWeapon->text(), "Cannon") << "from the first back to the last";
    // From Cannon at index 2 the first press wraps to Minigun at 0 and the second reaches Rockets
    // at 1.
    control->buttonNext->onClick.Invoke();
    control->buttonNext->onClick.Invoke();
    EXPECT_EQ(control->textWeapon->text(), "Rockets");
}

}  // namespace uitest
