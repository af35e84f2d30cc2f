// The options screen: the quality buttons and their saved choice, the first launch, the hand-made sliders
// for the volumes, the sight and the sensitivity, the settings-save sliders and the percentage label.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/QualitySettings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/saves/SettingsSaveEntity.h"
#include "game/ui/options/OptionsMenu.h"
#include "game/ui/options/PlayerCamera.h"
#include "game/ui/options/ProcentaSlider.h"
#include "game/ui/options/TouchScroll.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace uitest {

// Builds the options components by hand over an emptied preference store, works them through their
// own methods, and checks what they show, what they apply to the engine and what they leave
// stored. Two kinds of storage are in play: the TouchScroll sliders are checked against
// PlayerPrefs keys, the menu and the PlayerCamera sliders against the settings save. Values are
// often read again after a reload or a reopening, which tells a stored value from one merely left
// in memory.
class OptionsTest : public coretest::GameTest {
protected:
    OptionsTest() {
        // Emptied before the save object is made, so that settings left by another test cannot be
        // loaded into it.
        PlayerPrefs::DeleteAll();
        saves = Make("Saves")->AddComponent<game::SaveEntities>();
        canvas = Make("Canvas");
        canvas->AddComponent<Canvas>();
        camera = Make("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
    }
    game::SettingsSaveEntity* settings() { return saves->SettingsSave(); }

    RectTransform* Point(const char* name, float x) {
        auto* rect = Make(name, canvas)->AddComponent<RectTransform>();
        // Both anchors sit at the middle of the canvas's left edge, so the anchored x counts from
        // that edge, the same scale as the x given to DragTo.
        rect->SetAnchorMin({0, 0.5f});
        rect->SetAnchorMax({0, 0.5f});
        rect->SetAnchoredPosition({x, 0});
        return rect;
    }
    // A slider whose track runs from x 100 to x 300 on the screen; made inactive, enabled by the caller.
    game::TouchScroll* Scroll(int function) {
        GameObject* o = Make("Scroll", canvas);
        // Activation is left to the caller because a slider takes up its stored value then; a test
        // can write the preference or set further fields first.
        o->SetActive(false);
        o->AddComponent<RectTransform>();
        auto* scroll = o->AddComponent<game::TouchScroll>();
        scroll->_idFuncion = function;
        scroll->_limitMin = Point("Min", 100);
        scroll->_limitMax = Point("Max", 300);
        scroll->_thumb = Point("Thumb", 200);
        scroll->_ratioImage = Make("Fill", canvas)->AddComponent<Image>();
        scroll->_cam = camera->GetComponent<Camera>();
        return scroll;
    }
    // Where the thumb stands on the 200 pixel track, from 0 at x 100 to 1 at x 300; x 150 gives
    // 0.25.
    float ThumbFraction(game::TouchScroll* scroll) { return (scroll->_thumb->position().x - 100) / 200; }

    game::SaveEntities* saves;
    GameObject* canvas;
    GameObject* camera;
};

TEST_F(OptionsTest, TheFirstLaunchOpensTheOptionsAndTheNextOneTheUsualPanel) {
    // The first round starts from an empty store, the second from what the first one saved.
    for (int launch = 0; launch < 2; ++launch) {
        GameObject* menu = Make("Menu");
        menu->SetActive(false);
        menu->AddComponent<game::OptionsMenu>();
        auto* panels = menu->AddComponent<game::PanelsManager>();
        // Set before activation, so the manager holds its usual panel when the first launch has to
        // replace it with the options.
        panels->defaultPanelType = game::PanelType::MainMenu;
        menu->SetActive(true);
        Step();
        EXPECT_EQ(panels->defaultPanelType,
                  launch == 0 ? game::PanelType::Options : game::PanelType::MainMenu);
        // True after both rounds: the flag marks that the first launch has already happened, and
        // with it set the second round keeps the main menu.
        EXPECT_TRUE(settings()->firstLaunch);
        Object::DestroyImmediate(menu);
        // The next run reads the store afresh.
        Object::DestroyImmediate(saves->gameObject());
        // Clears the services registered so far, so that the new save object does not compete with
        // the destroyed one.
        game::ServiceLocator::Reset();
        // The member must be replaced too, since settings() reads through it and the old object is
        // gone.
        saves = Make("Saves")->AddComponent<game::SaveEntities>();
    }
}

TEST_F(OptionsTest, TheDeviceMemoryPicksTheDetailText) {
    // The two values straddle the limit: 1199 takes text 1001, and 1200 itself already takes text
    // 1009.
    for (float memory : {1199.0f, 1200.0f}) {
        settings()->memoryRam = memory;
        GameObject* o = Make("Options");
        o->SetActive(false);
        auto* options = o->AddComponent<game::OptionsMenu>();
        options->_detail = Make("Detail")->AddComponent<Text>();
        o->SetActive(true);
        Step();
        EXPECT_EQ(options->_detail->text(),
                  game::LocalizationManager::Instance().GetText(memory < 1200 ? 1001 : 1009));
        Object::DestroyImmediate(o);
    }
}

TEST_F(OptionsTest, EachQualityButtonPressesItsLookSavesItsLevelAndSetsTheBias) {
    auto* options = Make("Options")->AddComponent<game::OptionsMenu>();
    options->_normal = std::make_shared<Sprite>();
    options->_press = std::make_shared<Sprite>();
    Image* images[3];
    for (int i = 0; i < 3; ++i)
        images[i] = Make("Button")->AddComponent<Image>();
    options->_btLow = images[0];
    options->_btMedium = images[1];
    options->_btHigh = images[2];
    options->_detail = Make("Detail")->AddComponent<Text>();
    Step();
    // Starts from a value other than 0, so that the 0 expected below shows that choosing a quality
    // switches anti-aliasing off.
    QualitySettings::SetAntiAliasing(4);
    struct Case {
        const char* name;
        int level;
        float bias;
        const char* detail;
    };
    // The bias grows by half a step per level: 1.0, 1.5, 2.0. The order makes each choice release
    // the button pressed before it, and the unknown name "ultra" falls back to low right after
    // medium, where the change is visible.
    for (const Case& c : {Case{"low", 0, 1.0f, "Less Cars/Humans & Deformation vehicles off (LOW)"},
                          Case{"high", 2, 2.0f, "Many Cars/Humans & Deformation vehicles on (HIGH)"},
                          Case{"medium", 1, 1.5f, "Medium Cars/Humans & Deformation vehicles off (MEDIUM)"},
                          Case{"ultra", 0, 1.0f, "Less Cars/Humans & Deformation vehicles off (LOW)"}}) {
        options->Options(c.name);
        // Exactly one button wears the pressed sprite, the one whose index equals the level.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(images[i]->sprite(), i == c.level ? options->_press.get() : options->_normal.get())
                << c.name << " button " << i;
        EXPECT_FLOAT_EQ(QualitySettings::lodBias(), c.bias) << c.name;
        EXPECT_EQ(options->_detail->text(), c.detail);
        EXPECT_EQ(QualitySettings::antiAliasing(), 0);
        EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
        // Saved at once: a fresh read of the store has it.
        settings()->graphicQuality = -1;
        // The field has just been overwritten with -1, so the level found after loading can come
        // only from the store.
        settings()->LoadData();
        EXPECT_EQ(settings()->graphicQuality, static_cast<float>(c.level));
    }
}

// A first run must not open the options to a muted game.
TEST_F(OptionsTest, VolumesNeverSetOpenAtFullAndADragStoresTheNewOne) {
    auto* music = Make("Music");
    // The tag is the one link between the source and the music slider; nothing here hands the
    // source over.
    music->SetTag("MusicPlayer");
    auto* source = music->AddComponent<AudioSource>();
    game::TouchScroll* sound = Scroll(game::TouchScroll::Sound);
    game::TouchScroll* tune = Scroll(game::TouchScroll::Music);
    sound->gameObject()->SetActive(true);
    tune->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_FLOAT_EQ(ThumbFraction(sound), 1.0f);
    // The sound slider drives the listener's volume, so the music source has to ignore it or both
    // sliders would change the music.
    EXPECT_TRUE(source->ignoreListenerVolume());

    // On the track from 100 to 300, x 150 is (150 - 100) / 200 = 0.25, while x 50 would be -0.25
    // and is held at 0.
    sound->DragTo(150);
    tune->DragTo(50);  // past the track's start
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("soundVolume", -1), 0.25f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("musicVolume", -1), 0.0f);
    EXPECT_FLOAT_EQ(ThumbFraction(tune), 0.0f);

    // Opened again, each shows what was stored.
    sound->gameObject()->SetActive(false);
    // Changed behind the closed slider's back, so that the 0.25 found after reopening must have
    // been read from the store and applied again.
    AudioListener::SetVolume(1.0f);
    sound->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
    EXPECT_FLOAT_EQ(ThumbFraction(sound), 0.25f);

    // Without a music source the value is still stored.
    Object::DestroyImmediate(music);
    // x 200 is the middle of the track, 0.5; the drag must get through although the source it was
    // driving has been destroyed.
    tune->DragTo(200);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("musicVolume", -1), 0.5f);
}

TEST_F(OptionsTest, TheSightNeverFallsBelowATenthAndTheSensitivityBelowFifteenPercent) {
    game::TouchScroll* sight = Scroll(game::TouchScroll::Sight);
    // Written before activation and below the floor of 0.1, as an older or damaged store might
    // hold it.
    PlayerPrefs::SetFloat("Sight", 0.05f);
    sight->gameObject()->SetActive(true);
    // The thumb goes to 0.3 of the track rather than to the floor, while the far plane follows the
    // floor: 0.1 * 500 = 50.
    EXPECT_FLOAT_EQ(ThumbFraction(sight), 0.3f);
    EXPECT_FLOAT_EQ(camera->GetComponent<Camera>()->farClipPlane(), 50.0f);
    // Left of the track, so the fraction is 0 and the floor lifts it to 0.1 before it is stored
    // and applied.
    sight->DragTo(0);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Sight", -1), 0.1f);
    EXPECT_FLOAT_EQ(camera->GetComponent<Camera>()->farClipPlane(), 50.0f);
    sight->DragTo(300);
    EXPECT_FLOAT_EQ(camera->GetComponent<Camera>()->farClipPlane(), 500.0f);

    game::TouchScroll* sensitivity = Scroll(game::TouchScroll::SensitivityX);
    sensitivity->_playerCamera = Make("Camera options")->AddComponent<game::PlayerCamera>();
    sensitivity->gameObject()->SetActive(true);
    sensitivity->DragTo(120);  // 10 % of the track
    // 0.1 is under the floor of 0.15: the thumb springs to the middle and, as the missing key
    // shows, nothing is stored.
    EXPECT_FLOAT_EQ(ThumbFraction(sensitivity), 0.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("SensitivityAxisX"));
    // (260 - 100) / 200 = 0.8 is above the floor, so the thumb stays where it was dragged and the
    // value is stored.
    sensitivity->DragTo(260);
    EXPECT_FLOAT_EQ(ThumbFraction(sensitivity), 0.8f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SensitivityAxisX", -1), 0.8f);
}

TEST_F(OptionsTest, TheSettingsSlidersSaveTheirValuesWithinTheirFloors) {
    auto* options = Make("Camera options")->AddComponent<game::PlayerCamera>();
    auto slider = [&] {
        auto* s = Make("Slider", canvas)->AddComponent<Slider>();
        s->SetMinValue(0);
        s->SetMaxValue(1);
        return s;
    };
    options->SensitivityAxisX = slider();
    options->SensitivityAxisY = slider();
    options->sightofviewSlider = slider();
    // Set before the first frame, in which the component copies the saved values to its sliders
    // and the camera.
    settings()->screenSensitivyX = 0.5f;
    settings()->sightSetting = 0.05f;
    Step();
    EXPECT_FLOAT_EQ(options->SensitivityAxisX->value(), 0.5f);
    // Nothing has set the vertical sensitivity, so this is the value an untouched setting shows.
    EXPECT_FLOAT_EQ(options->SensitivityAxisY->value(), 0.38f);
    EXPECT_FLOAT_EQ(camera->GetComponent<Camera>()->farClipPlane(), 50.0f);

    // Moved without notifying, so the handler runs just once, when the test calls it on the next
    // line.
    options->sightofviewSlider->SetValueWithoutNotify(0.0f);
    options->SightofviewEvent();
    EXPECT_FLOAT_EQ(options->sightofviewSlider->value(), 0.1f);
    EXPECT_FLOAT_EQ(camera->GetComponent<Camera>()->farClipPlane(), 50.0f) << "taken after the floor";
    EXPECT_FLOAT_EQ(settings()->sightSetting, 0.1f);

    options->SensitivityAxisX->SetValueWithoutNotify(0.1f);
    options->SensitivityTouchpad();
    EXPECT_FLOAT_EQ(options->SensitivityAxisX->value(), 0.15f);
    EXPECT_FLOAT_EQ(settings()->screenSensitivyX, 0.5f) << "a slider below its floor saves nothing";
    options->SensitivityAxisX->SetValueWithoutNotify(0.7f);
    options->SensitivityAxisY->SetValueWithoutNotify(0.6f);
    options->SensitivityTouchpad();
    // Loads the store over the fields, so the two checks below see what was written and not what
    // was left in memory.
    settings()->LoadData();
    EXPECT_FLOAT_EQ(settings()->screenSensitivyX, 0.7f);
    EXPECT_FLOAT_EQ(settings()->screenSensitivyY, 0.6f);
}

TEST_F(OptionsTest, ThePercentageRoundsHalvesToEven) {
    auto* o = Make("Label");
    auto* text = o->AddComponent<Text>();
    auto* label = o->AddComponent<game::ProcentaSlider>();
    for (auto [value, shown] :
         {std::pair{0.38f, "38 %"}, {0.125f, "12 %"}, {0.135f, "14 %"}, {1.0f, "100 %"}}) {
        // 0.125 is 12.5 percent and goes down to the even 12, where rounding halves up would give
        // 13; 13.5 goes up to the even 14.
        label->SetSliderValue(value);
        EXPECT_EQ(text->text(), shown) << value;
    }
}

}  // namespace uitest
