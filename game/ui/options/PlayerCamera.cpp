/*
 * Links three sliders to the settings save and the main camera's far clip plane. Awake fetches the
 * saves, and Start copies the stored values into the sliders and the camera. After that the slider
 * events carry changes the other way, correcting a value that is too low before it is saved.
 * TouchpadX and TouchpadY stand apart: they write preference keys, not the settings save.
 */
#include "game/ui/options/PlayerCamera.h"

#include <algorithm>

#include "engine/data/Field.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/saves/SettingsSaveEntity.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"

namespace game {

void PlayerCamera::Describe(engine::TypeBuilder<PlayerCamera>& t) {
    engine::Field(t, "SensitivityAxisX", &PlayerCamera::SensitivityAxisX);
    engine::Field(t, "SensitivityAxisY", &PlayerCamera::SensitivityAxisY);
    engine::Field(t, "sightofviewSlider", &PlayerCamera::sightofviewSlider);
    engine::Field(t, "visibleMouseCursor", &PlayerCamera::visibleMouseCursor);
    t.Method("TouchpadX", &PlayerCamera::TouchpadX);
    t.Method("TouchpadY", &PlayerCamera::TouchpadY);
    t.Method("SensitivityTouchpad", &PlayerCamera::SensitivityTouchpad);
    t.Method("SightofviewEvent", &PlayerCamera::SightofviewEvent);
}

void PlayerCamera::Awake() {
    saves = ServiceLocator::Get<SaveEntities>();
}

SettingsSaveEntity* PlayerCamera::Settings() const {
    return saves ? saves->SettingsSave() : nullptr;
}

void PlayerCamera::Start() {
    engine::Cursor::SetVisible(visibleMouseCursor);
    SettingsSaveEntity* settings = Settings();
    // The sliders are filled without notifying, so that loading them does not run the change
    // handlers, which would save while only part of the values is in place.
    if (SensitivityAxisY && settings) {
        if (SensitivityAxisX)
            SensitivityAxisX->SetValueWithoutNotify(settings->screenSensitivyX);
        SensitivityAxisY->SetValueWithoutNotify(settings->screenSensitivyY);
    }
    if (engine::GameObject* main = ServiceLocator::GetGameObject(Tags::MainCamera, false))
        cam = main->GetComponent<engine::Camera>();
    // Without settings the fraction is 0.3, which gives 150 m. A stored 0.05 would give 25 m, so
    // the camera gets 50 m while the slider still shows 0.05.
    const float sight = settings ? settings->sightSetting : 0.3f;
    if (sightofviewSlider)
        sightofviewSlider->SetValueWithoutNotify(sight);
    if (cam)
        cam->SetFarClipPlane(std::max(sight * SightMetres, MinFarClip));
}

// A value under 0.15 is dropped, not raised, so the preference keeps its earlier value.
void PlayerCamera::TouchpadX(float i) {
    if (i >= MinSensitivity)
        engine::PlayerPrefs::SetFloat("SensitivityAxisX", i);
}

void PlayerCamera::TouchpadY(float i) {
    if (i >= MinSensitivity)
        engine::PlayerPrefs::SetFloat("SensitivityAxisY", i);
}

void PlayerCamera::SensitivityTouchpad() {
    if (!SensitivityAxisX || !SensitivityAxisY)
        return;
    // A slider that is too low is raised with the notifying setter and this call ends without
    // saving. A handler bound to that slider then comes back here with a valid value, and that run
    // does the saving.
    if (SensitivityAxisX->value() < MinSensitivity) {
        SensitivityAxisX->SetValue(MinSensitivity);
        return;
    }
    if (SensitivityAxisY->value() < MinSensitivity) {
        SensitivityAxisY->SetValue(MinSensitivity);
        return;
    }
    if (SettingsSaveEntity* settings = Settings()) {
        settings->screenSensitivyX = SensitivityAxisX->value();
        settings->screenSensitivyY = SensitivityAxisY->value();
        settings->Save(true);
    }
}

// The slider is raised to its floor before the far clip is taken from it, so a slider dragged to 0 never
// leaves a camera that sees nothing.
void PlayerCamera::SightofviewEvent() {
    if (!sightofviewSlider)
        return;
    if (sightofviewSlider->value() < MinSight)
        sightofviewSlider->SetValueWithoutNotify(MinSight);
    if (cam)
        cam->SetFarClipPlane(sightofviewSlider->value() * SightMetres);
    // Read back from the slider after the floor was applied, so a drag to 0 stores 0.1.
    if (SettingsSaveEntity* settings = Settings()) {
        settings->sightSetting = sightofviewSlider->value();
        settings->Save(true);
    }
}

}  // namespace game
