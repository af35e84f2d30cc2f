/*
 * Checks that the health and energy bars copy the state of their source components into UI
 * widgets, and that an on-screen button separates a short press from a finger held down. The bars
 * refresh during a step, so each change to the source is followed by one before the widget is
 * read.
 */
#include <gtest/gtest.h>

#include "engine/ui/UI.h"
#include "game/core/health/EnergyBar.h"
#include "game/core/health/EnergyScript.h"
#include "game/core/health/Health.h"
#include "game/core/health/HealthBar.h"
#include "game/core/input/EasyButton.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace coretest {

using BarsTest = GameTest;

TEST_F(BarsTest, HealthBarShowsWholeHitPointsAndRewritesOnlyOnChange) {
    auto* health = Make("npc")->AddComponent<game::Health>();
    GameObject* barObject = Make("bar");
    auto* slider = barObject->AddComponent<Slider>();
    auto* label = Make("label", barObject)->AddComponent<Text>();
    // Holds back the creation of the bar until EndConstruction, so that health and label are set
    // before its first hooks run.
    runtime.BeginConstruction();
    auto* bar = barObject->AddComponent<game::HealthBar>();
    bar->health = health;
    bar->label = label;
    runtime.EndConstruction();

    Step();  // the Health initialises at full health
    // The argument is a fraction of the maximum: this gives 250.7 points, which the label cuts to
    // 250 instead of rounding to 251.
    health->ResetHealth(250.7f / 500.0f);
    Step();
    EXPECT_EQ(label->text(), "250/500");
    EXPECT_NEAR(slider->value(), 250.7f / 500.0f, 1e-6f);

    // A marker text: it survives a step only if the bar does not write the label.
    label->SetText("untouched");
    Step();
    EXPECT_EQ(label->text(), "untouched");
    health->ApplyDamage(0.5f, 1, nullptr);  // the shown integers stay, the value changed
    Step();
    EXPECT_EQ(label->text(), "250/500");
    label->SetText("untouched");
    // The current points stay as they are; a change of the maximum alone must also cause a
    // rewrite.
    health->maxHealth = 600.0f;
    Step();
    EXPECT_EQ(label->text(), "250/600");
}

TEST_F(BarsTest, EnergyBarFillsWithTheEnergy) {
    auto* energy = Make("player")->AddComponent<game::EnergyScript>();
    auto* image = Make("fill")->AddComponent<Image>();
    auto* bar = Make("energy bar")->AddComponent<game::EnergyBar>();
    bar->energy = energy;
    bar->_value = image;
    energy->ConsumeEnergy(0.75f);
    // A step of zero length refreshes the bar without letting time pass. 1 - 0.75 leaves the
    // expected 0.25.
    Step(0.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
}

TEST_F(BarsTest, EasyButtonPressLastsAtMostItsWindow) {
    auto* button = Make("jump")->AddComponent<game::EasyButton>();
    PointerEventData data;
    button->OnPointerDown(data);
    EXPECT_TRUE(button->Pressed());
    // Pressed runs out with time, at the latest after 0.25 s, while RealPressed follows the
    // pointer until OnPointerUp.
    StepTo(0.25f);
    EXPECT_FALSE(button->Pressed());  // the finger is still down
    EXPECT_TRUE(button->RealPressed());
    button->OnPointerUp(data);
    EXPECT_FALSE(button->RealPressed());
}

}  // namespace coretest
