// The HUD's small displays: the floating text, the controls shown only in some control modes, the bars and
// the desktop's pause key.
#include <gtest/gtest.h>

#include "engine/input/InputSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/touch/TouchButton.h"
#include "engine/ui/UI.h"
#include "game/core/health/EnergyScript.h"
#include "game/core/health/Health.h"
#include "game/core/panels/Pauser.h"
#include "game/core/settings/SettingsManager.h"
#include "game/player/status/Armor.h"
#include "game/ui/hud/ControlTypeSpecificItem.h"
#include "game/ui/hud/GameControl.h"
#include "game/ui/hud/PlayerArmorBar.h"
#include "game/ui/hud/TextEffect.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using game::ControlMode;

namespace uitest {

// Supplies a canvas and little else; each test builds the display it needs on it and puts the
// player, settings or input in place itself.
class HudDisplaysTest : public coretest::GameTest {
protected:
    HudDisplaysTest() {
        canvas = Make("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // Writes to the game settings in place, so the mode is set before the control that reads it is
    // activated. The settings have to exist, as the pointer is not tested.
    static void UseMode(ControlMode mode) { game::SettingsManager::GameSettings()->ControlMode = mode; }
    // The element is active when returned. A test that still has fields to fill switches it off
    // first and on again when the wiring is done.
    GameObject* Element(const std::string& name) {
        GameObject* o = Make(name, canvas);
        o->AddComponent<RectTransform>();
        return o;
    }
    GameObject* canvas;
};

TEST_F(HudDisplaysTest, AFloatingTextRisesFromItsStartAndHidesAfterItsDelay) {
    GameObject* o = Element("Money");
    Text* label = o->AddComponent<Text>();
    // Hidden beforehand, so that the visible text after Init is Init's doing.
    o->SetActive(false);
    auto* effect = o->AddComponent<game::TextEffect>();
    effect->_speed = 50.0f;
    effect->_delayTime = 1.0f;
    effect->_firstPosition = {0, 120};
    auto* rect = o->GetComponent<RectTransform>();

    effect->Init("+ 200$");
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(label->text(), "+ 200$");
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 120));
    // Five frames are 0.5 s, and at 50 units a second the text rises 25, from 120 to 145.
    Step(0.1f, 5);
    EXPECT_NEAR(rect->anchoredPosition().y, 145.0f, 0.01f);  // 50 units a second
    effect->Init("- 150$");  // a restart: back to the start with the new text and a new clock
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 120));
    EXPECT_EQ(label->text(), "- 150$");
    // Nine frames after the restart make 0.9 s, within the delay of 1 s. Had the first 0.5 s still
    // counted, the text would be gone by now. Three more frames pass the delay.
    Step(0.1f, 9);
    EXPECT_TRUE(o->activeSelf());
    Step(0.1f, 3);
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(HudDisplaysTest, AControlShowsOnlyInTheModesItServes) {
    // Touch and Simple show the control and Keyboard hides it. The flag visibilityOnly chooses
    // how: by switching the whole object off, or by hiding just the button while the object stays
    // active.
    const struct {
        ControlMode mode;
        bool visibilityOnly;
        bool shown;
    } cases[] = {{ControlMode::Touch, false, true},
                 {ControlMode::Simple, false, true},
                 {ControlMode::Keyboard, false, false},
                 {ControlMode::Keyboard, true, false},
                 {ControlMode::Touch, true, true}};
    for (const auto& c : cases) {
        UseMode(c.mode);
        GameObject* o = Element("Control");
        // The object is off while its components are added, so AffectVisibilityOnly has its value
        // before the item is activated.
        o->SetActive(false);
        auto* button = o->AddComponent<TouchButton>();
        o->AddComponent<game::ControlTypeSpecificItem>()->AffectVisibilityOnly = c.visibilityOnly;
        o->SetActive(true);
        Step();
        if (c.visibilityOnly) {
            EXPECT_TRUE(o->activeSelf());  // it keeps working
            EXPECT_EQ(button->visible(), c.shown);
        } else {
            EXPECT_EQ(o->activeSelf(), c.shown);
        }
        // Destroyed at once and not at the end of the frame, so the next case begins without the
        // earlier control on the canvas.
        Object::DestroyImmediate(o);
    }
}

TEST_F(HudDisplaysTest, TheBarsFollowThePlayerAndTheKeyboardPausesTheGame) {
    GameObject* player = Make("Player");
    player->SetTag(game::Tags::Player);
    auto* health = player->AddComponent<game::Health>();
    auto* armor = player->AddComponent<game::Armor>();
    auto* energy = player->AddComponent<game::EnergyScript>();
    // Without recovery the energy stays where each case puts it, even though a frame runs before
    // the bars are read.
    energy->recoverySpeed = 0.0f;
    GameObject* popup = Element("PausePopup");
    popup->SetActive(false);
    Make("Pauser")->AddComponent<game::Pauser>()->_popupPause = popup;
    GameObject* hud = Element("Hud");
    // The HUD and the armor bar stay off until the player, the bars, the control mode and the
    // input are in place, and are switched on together below.
    hud->SetActive(false);
    auto* control = hud->AddComponent<game::GameControl>();
    control->_healthValue = Element("HealthFill")->GetComponent<RectTransform>();
    control->_armorValue = Element("ArmorFill")->GetComponent<RectTransform>();
    control->_engyneValue = Element("EnergyFill")->GetComponent<RectTransform>();
    GameObject* armorBar = Element("ArmorBar");
    armorBar->SetActive(false);
    auto* slider = armorBar->AddComponent<Slider>();
    armorBar->AddComponent<game::PlayerArmorBar>();
    UseMode(ControlMode::Keyboard);
    // Binds the axis named Pause to the P key, the one pressed at the end of the test.
    InputSystem::Of(runtime).SetSettings(
        *InputSettings::Parse(R"({"axes": [{"name": "Pause", "positiveButton": "p"}]})", "test input"));
    hud->SetActive(true);
    armorBar->SetActive(true);
    Step();

    // Health: none, half, above the maximum; armor and energy as fractions.
    const struct {
        float health, armor, energy;
        float healthWidth, armorWidth, energyWidth;
    } cases[] = {{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
                 {0.5f, 0.25f, 1.0f, 47.8f, 23.9f, 95.6f},
                 {1.5f, 1.0f, 0.5f, 95.6f, 95.6f, 47.8f}};
    for (const auto& c : cases) {
        health->ResetHealth(c.health);
        armor->SetCurrentArmor(c.armor);
        // Emptying the energy first makes the result independent of the case before: the last case
        // goes from full to 0 and then up to half.
        energy->ConsumeEnergy(energy->maxEnergy);
        energy->Recover(c.energy * energy->maxEnergy);
        Step();
        EXPECT_NEAR(control->_healthValue->sizeDelta().x, c.healthWidth, 0.01f);
        EXPECT_NEAR(control->_armorValue->sizeDelta().x, c.armorWidth, 0.01f);
        EXPECT_NEAR(control->_engyneValue->sizeDelta().x, c.energyWidth, 0.01f);
        EXPECT_FLOAT_EQ(control->_healthValue->sizeDelta().y, game::GameControl::BarHeight);
        // The slider takes the armor fraction itself, while the fill above turns the same fraction
        // into a width.
        EXPECT_FLOAT_EQ(slider->value(), c.armor);
    }

    // The key press is queued and takes effect in the next frame. Pausing sets the time scale to
    // 0.0001 and not to 0, and opens the popup.
    InputSystem::Of(runtime).Queue(InputEvent::KeyDown(KeyCode::P));
    Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0001f);
    EXPECT_TRUE(popup->activeSelf());
}

}  // namespace uitest
