/*
 * Polls the player's ShotController each frame and rewrites the text from the weapon it reports.
 * Awake settles which text to write and Start looks the controller up once, so Update relies on
 * both having run.
 */
#include "game/ui/hud/PlayerGunBar.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/weapons/IWeapon.h"
#include "game/player/weapons/ShotController.h"

namespace game {

void PlayerGunBar::Describe(engine::TypeBuilder<PlayerGunBar>& t) {
    engine::Field(t, "_gunText", &PlayerGunBar::_gunText);
}

void PlayerGunBar::Awake() {
    if (!_gunText)
        _gunText = GetComponent<engine::Text>();
}

void PlayerGunBar::Start() {
    if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player))
        shotController = player->GetComponent<ShotController>();
}

void PlayerGunBar::Update() {
    if (!_gunText)
        return;
    IWeapon* weapon = shotController ? shotController->GetWeapon() : nullptr;
    // A missing controller leaves weapon null, so the first test ends the condition before
    // Running() is reached.
    if (!weapon || !shotController->Running()) {
        _gunText->SetText(engine::Format(LocalizationManager::Instance().GetText(4007)));
        return;
    }
    // A gun with 30 loaded and 90 spare ends in "30/90", a flamethrower in "30%/90".
    const char* format = weapon->GetGunType() == GunType::Flamethrower ? "{0} {1}%/{2}" : "{0} {1}/{2}";
    _gunText->SetText(
        engine::Format(format, weapon->GetGunName(), weapon->GetAmmo(), weapon->GetAmmoReserve()));
}

}  // namespace game
