/*
 * Picks the menu's prompt at start from a start counter and a rated flag kept in PlayerPrefs, and
 * turns the character by pointer movement. The prompts form a chain: ClickGift gives the skin and
 * opens the reward popup, closing that opens the rating popup, and choosing a star closes it and
 * sets the flag that stops Start from prompting again.
 */
#include "game/ui/menu/RotatorPlayer.h"

#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/sdk/SDKControl.h"
#include "game/core/startup/ConstantSdk.h"
#include "game/ui/clothes/ClothesItem.h"
#include "game/ui/clothes/ClothesManager.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o)
        o->SetActive(shown);
}

}  // namespace

void RotatorPlayer::Describe(engine::TypeBuilder<RotatorPlayer>& t) {
    engine::Field(t, "_player", &RotatorPlayer::_player);
    engine::Field(t, "_speedRot", &RotatorPlayer::_speedRot);
    engine::Field(t, "_iconRate", &RotatorPlayer::_iconRate);
    engine::Field(t, "_iconGift", &RotatorPlayer::_iconGift);
    engine::Field(t, "_popupRewardSkin", &RotatorPlayer::_popupRewardSkin);
    engine::Field(t, "_popuprate", &RotatorPlayer::_popuprate);
    engine::Field(t, "_clothesManager", &RotatorPlayer::_clothesManager);
    engine::Field(t, "_skinQuarn", &RotatorPlayer::_skinQuarn);
    t.Method("ClickGift", &RotatorPlayer::ClickGift);
    t.Method("ClickRate", &RotatorPlayer::ClickRate);
    t.Method("ClosePopupRewardSkin", &RotatorPlayer::ClosePopupRewardSkin);
    t.Method("ClickStar", &RotatorPlayer::ClickStar);
}

void RotatorPlayer::Start() {
    // Counted before the rated check, so the starts of a player who has rated are counted too.
    const int session = engine::PlayerPrefs::GetInt(SessionKey, 0) + 1;
    engine::PlayerPrefs::SetInt(SessionKey, session);
    if (engine::PlayerPrefs::GetInt(RatedKey, 0) != 0)
        return;
    if (session == 1) {
        Show(_iconRate, false);
        Show(_iconGift, true);
        return;
    }
    Show(_iconRate, true);
    Show(_iconGift, false);
    // From the fourth start on this is skipped, and the rating popup waits for a click.
    if (session == 2 || session == 3) {
        if (engine::PlayerPrefs::GetInt(ClothesManager::CheckBuyQuarnBlueKey, 0) != 0)
            Show(_popuprate, true);
        else
            ClickGift();
    }
}

void RotatorPlayer::ClickGift() {
    if (_clothesManager)
        _clothesManager->GetFreeSkin(GiftSkin);
    Show(_popupRewardSkin, true);
    if (_skinQuarn)
        _skinQuarn->weared = true;
}

void RotatorPlayer::ClickRate() {
    Show(_popuprate, true);
}

void RotatorPlayer::ClosePopupRewardSkin() {
    Show(_popupRewardSkin, false);
    Show(_popuprate, true);
}

// Any star marks the player as rated: 2 just closes the popup, while 4 opens the store page as
// well.
void RotatorPlayer::ClickStar(int i) {
    if (i > 3)
        engine::Application::OpenURL(StorePage + GetPackageName());
    Show(_popuprate, false);
    engine::PlayerPrefs::SetInt(RatedKey, 1);
}

// The running activity's package on a phone, through the plug-in bridge; the application's identifier
// elsewhere.
std::string RotatorPlayer::GetPackageName() const {
    // On Android without an SDK object this falls through to the application's identifier.
    if (engine::Application::platform() == engine::RuntimePlatform::Android)
        if (const auto& sdk = ConstantSdk::sdkControl())
            return sdk->GetPackageName();
    return engine::Application::identifier();
}

void RotatorPlayer::FirstTouch(engine::Vector2 pointer) {
    _firstPosition = pointer;
}

void RotatorPlayer::DragMe(engine::Vector2 pointer) {
    if (_player) {
        // Turns by the movement since the last step: at speed 0.5, moving 10 to the right takes 5
        // off the y angle. The x angle is set to 0, so the character does not tip forward or back.
        const engine::Vector3 euler = _player->eulerAngles();
        _player->SetEulerAngles({0.0f, euler.y - (pointer.x - _firstPosition.x) * _speedRot, euler.z});
    }
    // Moved on at each step, otherwise the next one would count the same movement again.
    _firstPosition = pointer;
}

}  // namespace game
