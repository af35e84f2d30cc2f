/*
 * Slides a row of shop items so that the chosen one stands at the row's starting position.
 * Dragging goes through MoveIndex, which places the row at a fractional index; MoveTo then rounds
 * that index and hands the rest of the way to MoveToAnimation. Update derives the focus from where
 * the row actually is, so it changes during drags and animations alike. currentIndex is the last
 * snapped slot and lastFloatIndex the dragged one.
 */
#include "game/ui/carousel/SliderControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "game/core/services/ServiceLocator.h"
#include "game/ui/carousel/MoveToAnimation.h"
#include "game/ui/shops/AbstractShopItem.h"
#include "game/ui/shops/AbstractShopItemView.h"

namespace game {

void SliderControl::Describe(engine::TypeBuilder<SliderControl>& t) {
    engine::Field(t, "speed", &SliderControl::speed);
    engine::Field(t, "itemDistance", &SliderControl::itemDistance);
    engine::Field(t, "overEdgeMotionMultiplier", &SliderControl::overEdgeMotionMultiplier);
    engine::Field(t, "currentIndex", &SliderControl::currentIndex);
}

void SliderControl::Awake() {
    moveToAnimation = gameObject()->GetComponent<MoveToAnimation>();
    items.clear();
    // Only active children are collected, and the list is not refreshed later; its order gives the
    // slot indices.
    for (AbstractShopItem* item : gameObject()->GetComponentsInChildren<AbstractShopItem>(false))
        items.emplace_back(item);
    itemView = ServiceLocator::Get<AbstractShopItemView>();
    // Slot positions are all measured from here, so this must be read before the row first moves.
    initPosition = transform()->position();
}

void SliderControl::Start() {
    FixToCurrent();
}

void SliderControl::Update() {
    const engine::Vector3 position = transform()->position();
    // Half the spacing with a strict comparison lets one slot match at most. Exactly halfway none
    // does, and the focus stays as it was.
    const float reach = itemDistance.magnitude() / 2.0f;
    for (size_t i = 0; i < items.size(); ++i) {
        if (engine::Vector3::Distance(SlotPosition(static_cast<int>(i)), position) < reach) {
            FocusItem(items[i].get());
            break;
        }
    }
    if (updateCount >= 2)
        return;
    // The jump to the selected item happens once, one Update after the counter was 0; from 2 on
    // this part is skipped.
    if (updateCount == 1) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i] && items[i]->IsSelected()) {
                FixTo(static_cast<int>(i));
                break;
            }
        }
        RefreshView();
    }
    ++updateCount;
}

// The row moves against the index: to bring item 2 to the start, the row shifts back by two
// spacings.
engine::Vector3 SliderControl::SlotPosition(int index) const {
    return initPosition - itemDistance * static_cast<float>(index);
}

// Past either end only the excess is scaled. With five items and a multiplier of 0.5, index -1 is
// placed at -0.5 and index 4.5 at 4.25.
engine::Vector3 SliderControl::GetTargetPosition(float targetPanelIndex) const {
    const float last = static_cast<float>(items.size()) - 1.0f;
    float f = targetPanelIndex;
    if (f < 0.0f)
        f *= overEdgeMotionMultiplier;
    else if (f > last)
        f = (f - last) * overEdgeMotionMultiplier + last;
    return initPosition - itemDistance * f;
}

int SliderControl::GetTargetIndex(ItemSliderDirection direction) const {
    float rounded = 0.0f;
    switch (direction) {
        case ItemSliderDirection::Left:
            rounded = std::floor(lastFloatIndex);
            break;
        case ItemSliderDirection::Right:
            rounded = std::ceil(lastFloatIndex);
            break;
        case ItemSliderDirection::Auto:
            rounded = std::nearbyint(lastFloatIndex);  // halves go to the even neighbour
            break;
    }
    // An empty row gives 0 as the last index, which keeps the clamp's bounds in order.
    const int last = std::max(0, static_cast<int>(items.size()) - 1);
    return std::clamp(static_cast<int>(rounded), 0, last);
}

// The motion is counted in slots from the last snap, not from the previous frame, since
// currentIndex stays put during a drag. A positive motion leads to lower indices.
void SliderControl::MoveIndex(float indexMotion) {
    lastFloatIndex = static_cast<float>(currentIndex) - indexMotion;
    transform()->SetPosition(GetTargetPosition(lastFloatIndex));
}

void SliderControl::MoveTo(ItemSliderDirection direction) {
    currentIndex = GetTargetIndex(direction);
    // The float index follows the snap, so a release before the next drag frame rounds from where the
    // row is going, not from an old drag.
    lastFloatIndex = static_cast<float>(currentIndex);
    // The speed field is in slots per second, so it is multiplied by the spacing: 3 slots at a
    // spacing of 2 gives 6 units per second.
    if (MoveToAnimation* animation = moveToAnimation.get())
        animation->MoveTo(GetTargetPosition(static_cast<float>(currentIndex)),
                          speed * itemDistance.magnitude());
}

// The small nudge makes the rounding leave the current slot: from 2 it gives 1.99, whose floor is
// 1. At slot 0 the floor is -1, which the clamp turns back into 0.
void SliderControl::MoveLeft() {
    MoveIndex(0.01f);
    MoveTo(ItemSliderDirection::Left);
}

// The mirror case: from 2 the nudge gives 2.01, whose ceiling is 3, and the last slot is kept by
// the clamp.
void SliderControl::MoveRight() {
    MoveIndex(-0.01f);
    MoveTo(ItemSliderDirection::Right);
}

// Jumps without animation and sets both indices, so that a following drag or release starts from
// this slot.
void SliderControl::FixTo(int targetIndex) {
    transform()->SetPosition(SlotPosition(targetIndex));
    currentIndex = targetIndex;
    lastFloatIndex = static_cast<float>(targetIndex);
    if (targetIndex >= 0 && targetIndex < static_cast<int>(items.size()))
        FocusItem(items[static_cast<size_t>(targetIndex)].get());
}

void SliderControl::StopMove() {
    if (MoveToAnimation* animation = moveToAnimation.get())
        animation->Stop();
}

// Update calls this every frame while a slot is in reach, so the same item is told of its focus
// repeatedly, but the old item and the view hear only of a change. A null item clears the focus.
void SliderControl::FocusItem(AbstractShopItem* item) {
    AbstractShopItem* previous = focusedItem.get();
    focusedItem = item;
    if (item)
        item->SetFocused(true);
    if (item == previous)
        return;
    if (previous)
        previous->SetFocused(false);
    if (AbstractShopItemView* view = itemView.get())
        view->Focus(item);
}

// The view is refreshed as a whole, whichever item changed.
void SliderControl::OnUpdateValues(AbstractShopItem*) {
    RefreshView();
}

void SliderControl::RefreshView() {
    if (AbstractShopItemView* view = itemView.get())
        view->UpdateView();
}

}  // namespace game
