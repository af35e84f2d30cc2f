/*
 * Presents one entry of the more-games list held by AdsManager. Start schedules the ring
 * animation, may offer an update of this game and downloads the entry's icon; the click methods
 * open store pages or close the update popup. The list is fetched again for each use, since the
 * manager may be absent or its list still empty.
 */
#include "game/core/startup/MoregameAnim.h"

#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "game/core/sdk/StoreLinks.h"
#include "game/core/startup/AdsManager.h"

namespace game {

using engine::Debug;

namespace {

// Points into the manager's own list, which Init replaces, so callers must not keep the pointer
// and copy what they need later, as Start does with _pkn.
const ListMoregame* MoreGames() {
    AdsManager* ads = AdsManager::Instance();
    return ads ? &ads->_listMoregame : nullptr;
}

}  // namespace

void MoregameAnim::Describe(engine::TypeBuilder<MoregameAnim>& t) {
    engine::Field(t, "_anim", &MoregameAnim::_anim);
    engine::Field(t, "id", &MoregameAnim::id);
    engine::Field(t, "_icon", &MoregameAnim::_icon);
    engine::Field(t, "_versionGame", &MoregameAnim::_versionGame);
    engine::Field(t, "_player", &MoregameAnim::_player);
    engine::Field(t, "_popupUpdate", &MoregameAnim::_popupUpdate);
    engine::Field(t, "_btUpdate", &MoregameAnim::_btUpdate);
    engine::Field(t, "_btLater", &MoregameAnim::_btLater);
    t.Method("Rung", &MoregameAnim::Rung)
        .Method("ClickMe", &MoregameAnim::ClickMe)
        .Method("ClickUpdate", &MoregameAnim::ClickUpdate)
        .Method("ClickLater", &MoregameAnim::ClickLater);
}

void MoregameAnim::Start() {
    Rung();
    // One item is enough for the check, which reads entry 0 whatever the item's own id.
    if (engine::SceneManager::GetActiveScene().name() == "Menu" && id == 1)
        CheckForUpdate();
    const ListMoregame* games = MoreGames();
    // With two apps in the list, ids 0 and 1 get an icon and a store target, while id 2 keeps what
    // it had.
    if (games && id >= 0 && id < static_cast<int>(games->apps.size())) {
        const OneMoregame& entry = games->apps[static_cast<size_t>(id)];
        _pkn = entry.pkm;
        StartCoroutine(LoadIcon(entry.icon));
    }
}

// Entry 0 describes this game: its title is the newest version, its cover 1 when updating is required.
// An empty list or texts that are not whole numbers offer no update.
void MoregameAnim::CheckForUpdate() {
    const ListMoregame* games = MoreGames();
    if (!games || games->apps.empty())
        return;
    const OneMoregame& self = games->apps[0];
    const std::optional<int> newest = ListMoregame::WholeNumber(self.title);
    if (!newest)
        return;
    // With _versionGame 12 and a title of "13" the popup opens and the player is hidden; with 13
    // against "13" both stay as they are.
    if (_versionGame < *newest) {
        if (_popupUpdate)
            _popupUpdate->SetActive(true);
        if (_player)
            _player->SetActive(false);
    }
    // A cover that is not a whole number counts as 0, so the later button stays available; a cover
    // of "1" hides it.
    const bool required = ListMoregame::WholeNumber(self.cover).value_or(0) != 0;
    if (_btUpdate)
        _btUpdate->SetActive(true);
    if (_btLater)
        _btLater->SetActive(!required);
}

void MoregameAnim::Rung() {
    // A new call replaces the ring still waiting, so repeated calls do not pile up several
    // animations.
    if (ringing_)
        StopCoroutine(ringing_);
    ringing_ = StartCoroutine(RingLater());
}

engine::IEnumerator MoregameAnim::RingLater() {
    // Each ring draws its own delay, so items started together do not all ring at once, and real
    // time keeps them ringing while game time is stopped.
    co_yield engine::WaitForSecondsRealtime{engine::Random::Range(1.5f, 3.5f)};
    if (_anim)
        _anim->Play("Rung", 0, 0.0f);
}

// The address is taken by value because the coroutine outlives the call in Start, and a reference
// into the list could dangle while the download runs.
engine::IEnumerator MoregameAnim::LoadIcon(std::string url) {
    std::shared_ptr<engine::ImageRequest> request = engine::ImageDownloader::Get(url);
    co_yield std::static_pointer_cast<engine::AsyncOperation>(request);
    const std::shared_ptr<engine::Texture2D>& texture = request->texture();
    if (!texture) {
        Debug::LogWarningFormat("The icon '{0}' could not be loaded: {1}.", url, request->error());
        co_return;
    }
    // The sprite covers the whole texture and is kept in a member, so it outlives this coroutine
    // while the icon shows it.
    iconSprite_ = engine::Sprite::Create(
        texture,
        engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        engine::Vector2(0.0f, 0.0f));
    if (_icon)
        _icon->SetSprite(iconSprite_.get());
    Debug::Log("Lay dc data anh");
}

void MoregameAnim::ClickMe() {
    engine::Application::OpenURL(StoreLinks::WebPage(_pkn) + REFERRER);
}

void MoregameAnim::ClickUpdate() {
    const ListMoregame* games = MoreGames();
    // Uses entry 0 and not _pkn, as the update concerns this game and not the entry the item
    // shows.
    if (games && !games->apps.empty())
        StoreLinks::OpenAppDetails(games->apps[0].pkm);
}

void MoregameAnim::ClickLater() {
    // Reverses what CheckForUpdate did to the popup and the player. The choice is not stored, so
    // the next Start in the menu can make the offer again.
    if (_popupUpdate)
        _popupUpdate->SetActive(false);
    if (_player)
        _player->SetActive(true);
}

}  // namespace game
