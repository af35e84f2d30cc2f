// SliderControl: a straight row of shop articles that moves so that one article at a time stands in front.
// Slot i is the row position initPosition - i * itemDistance; the article whose slot the row is nearest is
// focused and shown in the shop view. The row follows a float index while dragged (damped past the ends)
// and snaps to a whole index when let go.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/EnumCodec.h"
#include "engine/math/Vector3.h"

namespace game {

class AbstractShopItem;
class AbstractShopItemView;
class MoveToAnimation;

// How a float index becomes a slot: Left rounds down, Right up, Auto to the nearest.
enum class ItemSliderDirection { Left = 0, Right = 1, Auto = 2 };

inline engine::EnumNames<ItemSliderDirection> DescribeEnum(ItemSliderDirection) {
    return {{ItemSliderDirection::Left, "Left"},
            {ItemSliderDirection::Right, "Right"},
            {ItemSliderDirection::Auto, "Auto"}};
}

class SliderControl : public engine::MonoBehaviour {
public:
    // Slots per second of a snap, in lengths of itemDistance.
    float speed = 2.0f;
    // The offset from one article's slot to the next.
    engine::Vector3 itemDistance{20.0f, 0.0f, 0.0f};
    // How far the row follows the index past the first and last article.
    float overEdgeMotionMultiplier = 0.25f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void MoveTo(ItemSliderDirection direction);
    void MoveLeft();
    void MoveRight();
    void MoveIndex(float indexMotion);
    void FixTo(int targetIndex);
    void FixToCurrent() { FixTo(currentIndex); }
    void StopMove();
    void FocusItem(AbstractShopItem* item);
    AbstractShopItem* GetFocusedItem() const { return focusedItem.get(); }
    int GetTargetIndex(ItemSliderDirection direction) const;
    engine::Vector3 GetTargetPosition(float targetPanelIndex) const;
    // Refreshes the view; fits the articles' events.
    void OnUpdateValues(AbstractShopItem* item);

    static void Describe(engine::TypeBuilder<SliderControl>& t);

    // Runtime state
    engine::Ref<MoveToAnimation> moveToAnimation;
    std::vector<engine::Ref<AbstractShopItem>> items;
    engine::Ref<AbstractShopItemView> itemView;
    int currentIndex = 0;
    engine::Ref<AbstractShopItem> focusedItem;
    engine::Vector3 initPosition;
    float lastFloatIndex = 0.0f;
    int updateCount = 0;

private:
    engine::Vector3 SlotPosition(int index) const;
    void RefreshView();
};

}  // namespace game
