/*
 * Requests the type of each options component from the registry, which has to happen before data
 * naming one of them is read.
 */
#include "game/ui/options/UiOptionsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/options/OptionsMenu.h"
#include "game/ui/options/PlayerCamera.h"
#include "game/ui/options/ProcentaSlider.h"
#include "game/ui/options/TouchScroll.h"

namespace game {

void RegisterUiOptionsTypes() {
    engine::TypeOf<OptionsMenu>();
    engine::TypeOf<TouchScroll>();
    engine::TypeOf<PlayerCamera>();
    engine::TypeOf<ProcentaSlider>();
}

}  // namespace game
