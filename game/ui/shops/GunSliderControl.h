// GunSliderControl: the gun and skateboard shops' carousel. It holds the articles below it (in hierarchy
// order), steps the focus from one to the next with wrapping, shows the focused one in the shop's view,
// and gives the shop's camera its pose: the focused article's stand seen along cameraOffset.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

class AbstractShopItem;
class AbstractShopItemView;
class ShopSounds;

class GunSliderControl : public engine::MonoBehaviour {
public:
    // From the camera to the focused article, in the carousel's frame.
    engine::Vector3 cameraOffset{0.0f, 0.0f, 1.0f};
    engine::Ref<ShopSounds> shopSounds;
    engine::Ref<AbstractShopItemView> itemView;

    void Awake() override;
    void OnDestroy() override;

    // The scene's view of this shop kind (no caller: the view is editor data).
    virtual AbstractShopItemView* GetView();

    // Starts a visit at the first article unless one is focused already.
    void Run();
    // Ends a visit: no article is focused.
    void Stop();
    void MoveLeft();
    void MoveRight();

    engine::Vector3 GetTargetCameraPosition() const;
    engine::Quaternion GetTargetCameraRotation() const;

    AbstractShopItem* focusedItem() const { return focusedItem_.get(); }
    const std::vector<engine::Ref<AbstractShopItem>>& items() const { return items_; }

    static void Describe(engine::TypeBuilder<GunSliderControl>& t);

private:
    void Focus(AbstractShopItem* item);
    void PlaySlide();
    void OnItemChanged(AbstractShopItem* item);

    // Runtime state
    std::vector<engine::Ref<AbstractShopItem>> items_;
    engine::Ref<AbstractShopItem> focusedItem_;
};

}  // namespace game
