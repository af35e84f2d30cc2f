/*
 * The look axes are scaled by sensitivities read from the settings save at each call, so a changed
 * setting applies from the next read. Awake turns the source on and finds the save service.
 */
#include "game/player/cameras/PivraInputSource.h"

#include "game/core/input/InputUtils.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

namespace {

// Without a save service in the scene the look reads as with a fresh settings save.
constexpr float FreshSensitivity = 0.38f;

// The fallback applies when the service or its settings are missing: an axis of 2 then gives 0.76.
// A saved zero is used as it is and stops that axis.
float SensitivityX(const engine::Ref<SaveEntities>& saves) {
    const SettingsSaveEntity* settings = saves ? saves->SettingsSave() : nullptr;
    return settings ? settings->screenSensitivyX : FreshSensitivity;
}

float SensitivityY(const engine::Ref<SaveEntities>& saves) {
    const SettingsSaveEntity* settings = saves ? saves->SettingsSave() : nullptr;
    return settings ? settings->screenSensitivyY : FreshSensitivity;
}

}  // namespace

float PivraInputSource::ViewX() const {
    return InputUtils::GetHorizontalLookAxis() * SensitivityX(saveEntities);
}

float PivraInputSource::ViewY() const {
    return InputUtils::GetVerticalLookAxis() * SensitivityY(saveEntities);
}

void PivraInputSource::Awake() {
    isEnabled = true;
    saveEntities = ServiceLocator::Get<SaveEntities>();
}

}  // namespace game
