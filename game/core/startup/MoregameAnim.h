// MoregameAnim: a cross-promotion icon of the menu. It shows the icon of one entry of the more-games data
// and opens that app's store page when clicked, rings now and then, and (the icon of entry 1 in the menu)
// offers the update popup when the data names a newer version of this game.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/ImageDownload.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

class MoregameAnim : public engine::MonoBehaviour {
public:
    static constexpr const char* REFERRER = "&referrer=utm_source%Kestra7_moreGame";

    engine::Ref<engine::Animator> _anim;
    // The entry of the more-games list shown.
    int id = 0;
    engine::Ref<engine::Image> _icon;
    // This build's version number.
    int _versionGame = 0;
    // Hidden while the update popup shows.
    engine::Ref<engine::GameObject> _player;
    engine::Ref<engine::GameObject> _popupUpdate;
    engine::Ref<engine::GameObject> _btUpdate;
    engine::Ref<engine::GameObject> _btLater;

    // Runtime state
    std::string _pkn;

    void Start() override;

    // Restarts the ringing (an animation event at the end of "Rung").
    void Rung();
    void ClickMe();
    void ClickUpdate();
    void ClickLater();

    static void Describe(engine::TypeBuilder<MoregameAnim>& t);

private:
    void CheckForUpdate();
    engine::IEnumerator RingLater();
    engine::IEnumerator LoadIcon(std::string url);

    engine::Coroutine ringing_;
    std::shared_ptr<engine::Sprite> iconSprite_;
};

}  // namespace game
