// RotatorPlayer: the menu character turned with a finger, and the first menu starts' prompts: the gift icon
// on the first start; on the second and third the rating icon and either the gift skin (while not owned)
// or the rating popup; nothing once the player rated. The stars above three open the game's store page.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class Transform;
}

namespace game {

class ClothesItem;
class ClothesManager;

// On the menu's touch area behind the buttons: a press there is the first touch, a drag turns the character.
class RotatorPlayer : public engine::MonoBehaviour,
                      public engine::IPointerDownHandler,
                      public engine::IDragHandler {
public:
    static constexpr const char* SessionKey = "secssion";
    static constexpr const char* RatedKey = "CheckRate";
    static constexpr const char* GiftSkin = "Skin4";
    static constexpr const char* StorePage = "https://store.example/apps/details?id=";

    engine::Ref<engine::Transform> _player;
    float _speedRot = 0.5f;
    engine::Ref<engine::GameObject> _iconRate;
    engine::Ref<engine::GameObject> _iconGift;
    engine::Ref<engine::GameObject> _popupRewardSkin;
    engine::Ref<engine::GameObject> _popuprate;
    engine::Ref<ClothesManager> _clothesManager;
    engine::Ref<ClothesItem> _skinQuarn;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override { FirstTouch(eventData.position); }
    void OnDrag(engine::PointerEventData& eventData) override { DragMe(eventData.position); }

    void ClickGift();
    void ClickRate();
    void ClosePopupRewardSkin();
    void ClickStar(int i);
    std::string GetPackageName() const;
    // The pointer's screen position as the finger goes down, and each step of its drag.
    void FirstTouch(engine::Vector2 pointer);
    void DragMe(engine::Vector2 pointer);

    static void Describe(engine::TypeBuilder<RotatorPlayer>& t);

private:
    // Runtime state: the pointer's position at the last touch or drag step.
    engine::Vector2 _firstPosition;
};

}  // namespace game
