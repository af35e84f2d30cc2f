/*
 * Moves a single focus through a fixed row of articles. Awake collects the row and subscribes to
 * its purchases, Run and the move methods set focusedItem_ and the article's own focused flag, and
 * OnItemChanged refreshes the view. The reference can be set while the flag is off, before Run and
 * after Stop, so a visit is in progress only when both hold. The camera pose depends on the
 * reference alone and stays defined between visits.
 */
#include "game/ui/shops/GunSliderControl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/ui/shops/AbstractShopItem.h"
#include "game/ui/shops/GunShopView.h"
#include "game/ui/shops/ShopSounds.h"

namespace game {

void GunSliderControl::Describe(engine::TypeBuilder<GunSliderControl>& t) {
    engine::Field(t, "cameraOffset", &GunSliderControl::cameraOffset);
    engine::Field(t, "shopSounds", &GunSliderControl::shopSounds);
    engine::Field(t, "itemView", &GunSliderControl::itemView);
    t.Method("Run", &GunSliderControl::Run);
    t.Method("Stop", &GunSliderControl::Stop);
    t.Method("MoveLeft", &GunSliderControl::MoveLeft);
    t.Method("MoveRight", &GunSliderControl::MoveRight);
}

void GunSliderControl::Awake() {
    if (!shopSounds)
        shopSounds = ServiceLocator::Get<ShopSounds>(false);
    items_.clear();
    // The articles shown in the row: those whose objects up to the carousel are active (while the carousel
    // wakes with its scene, its children are not marked active yet).
    for (AbstractShopItem* item : GetComponentsInChildren<AbstractShopItem>(true)) {
        if (!CustomUnityExtensions::ActiveBelow(item->transform(), transform()))
            continue;
        items_.emplace_back(item);
        // A purchase changes what the view shows of it.
        item->OnBuy.Add(this, &GunSliderControl::OnItemChanged);
        item->OnUpgrade.Add(this, &GunSliderControl::OnItemChanged);
    }
    // Only remembered, not flagged as focused: the camera has its target, while Run still sees
    // that no visit has begun.
    focusedItem_ = items_.empty() ? nullptr : items_.front();
}

void GunSliderControl::OnDestroy() {
    // Takes back the subscriptions made in Awake, so no article calls a destroyed carousel.
    for (const auto& item : items_) {
        if (!item)
            continue;
        item->OnBuy.Remove(this, &GunSliderControl::OnItemChanged);
        item->OnUpgrade.Remove(this, &GunSliderControl::OnItemChanged);
    }
}

AbstractShopItemView* GunSliderControl::GetView() {
    return ServiceLocator::Get<GunShopView>();
}

void GunSliderControl::OnItemChanged(AbstractShopItem* item) {
    if (itemView && item == focusedItem_.get())
        itemView->UpdateView();
}

void GunSliderControl::Focus(AbstractShopItem* item) {
    // The old article loses its flag before the new one gains it. In a row of one they are the
    // same article, and this order leaves it focused.
    if (focusedItem_)
        focusedItem_->SetFocused(false);
    focusedItem_ = item;
    if (item)
        item->SetFocused(true);
    if (itemView)
        itemView->Focus(item);
}

void GunSliderControl::PlaySlide() {
    if (shopSounds)
        shopSounds->Play(shopSounds->slideSound);
}

void GunSliderControl::Run() {
    // After Stop the reference is still set, so testing it without the flag would resume at the
    // last article instead of the first.
    if (!focusedItem_ || !focusedItem_->Focused()) {
        focusedItem_ = items_.empty() ? nullptr : items_.front();
        if (focusedItem_)
            focusedItem_->SetFocused(true);
    }
    if (itemView)
        itemView->Focus(focusedItem_.get());
}

void GunSliderControl::Stop() {
    // Only the flag is cleared; keeping the reference lets the camera hold its pose.
    if (focusedItem_)
        focusedItem_->SetFocused(false);
}

void GunSliderControl::MoveRight() {
    if (items_.empty())
        return;
    auto at = std::find(items_.begin(), items_.end(), focusedItem_);
    if (!focusedItem_ || !focusedItem_->Focused() || at == items_.end()) {
        Focus(items_.front().get());
        PlaySlide();
        return;
    }
    // With three articles the focus goes 0, 1, 2 and back to 0. The search above has ruled out
    // end(), so at + 1 is valid.
    const bool wraps = at + 1 == items_.end();
    Focus(wraps ? items_.front().get() : (at + 1)->get());
    if (wraps)
        PlaySlide();
}

void GunSliderControl::MoveLeft() {
    if (items_.empty())
        return;
    auto at = std::find(items_.begin(), items_.end(), focusedItem_);
    // Without a focus, a step left enters the row at its last article, while MoveRight enters at
    // the first.
    if (!focusedItem_ || !focusedItem_->Focused() || at == items_.end()) {
        Focus(items_.back().get());
        PlaySlide();
        return;
    }
    Focus(at == items_.begin() ? items_.back().get() : (at - 1)->get());
}

engine::Vector3 GunSliderControl::GetTargetCameraPosition() const {
    const engine::Transform* stand = focusedItem_ ? focusedItem_->transform()->parent() : nullptr;
    // The stand is used rather than the article, because FocusedGunShopItem moves a focused
    // article and the camera would follow it.
    const engine::Vector3 at = stand ? stand->position() : transform()->position();
    // With the stand at (2, 0, 5), an unrotated carousel and the offset (0, 0, 1), the camera sits
    // at (2, 0, 4) and looks along +z.
    return at - transform()->TransformDirection(cameraOffset);
}

engine::Quaternion GunSliderControl::GetTargetCameraRotation() const {
    return engine::Quaternion::LookRotation(transform()->TransformDirection(cameraOffset));
}

}  // namespace game
