/*
 * Asks the engine for the type of each component listed here, which registers it under its name.
 */
#include "game/ui/carousel/UiCarouselTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/carousel/FocusedShopItemAnimation.h"
#include "game/ui/carousel/MoveToAnimation.h"
#include "game/ui/carousel/SlideGestureController.h"
#include "game/ui/carousel/SliderControl.h"
#include "game/ui/carousel/SliderController.h"
#include "game/ui/carousel/TouchDistanceController.h"
#include "game/ui/carousel/TouchEventDispatcher.h"
#include "game/ui/carousel/UILayerTester.h"

namespace game {

void RegisterUiCarouselTypes() {
    // The results are dropped because the calls are made for the registration itself. A component
    // that data files are to name has to be registered before those files are read.
    engine::TypeOf<TouchEventDispatcher>();
    engine::TypeOf<UILayerTester>();
    engine::TypeOf<TouchDistanceController>();
    engine::TypeOf<SlideGestureController>();
    engine::TypeOf<SliderControl>();
    engine::TypeOf<SliderController>();
    engine::TypeOf<MoveToAnimation>();
    engine::TypeOf<FocusedShopItemAnimation>();
}

}  // namespace game
