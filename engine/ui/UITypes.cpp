#include "engine/ui/UITypes.h"

#include "engine/ui/UI.h"

namespace engine {

void RegisterUITypes() {
    TypeOf<Button>();
    TypeOf<Canvas>();
    TypeOf<CanvasGroup>();
    TypeOf<CanvasScaler>();
    TypeOf<EventSystem>();
    TypeOf<EventTrigger>();
    TypeOf<GridLayoutGroup>();
    TypeOf<HorizontalLayoutGroup>();
    TypeOf<Image>();
    TypeOf<ProgressBar>();
    TypeOf<RectTransform>();
    TypeOf<Slider>();
    TypeOf<Text>();
    TypeOf<Toggle>();
    TypeOf<ToggleGroup>();
    TypeOf<UIRoot>();
    TypeOf<VerticalLayoutGroup>();
}

}  // namespace engine
