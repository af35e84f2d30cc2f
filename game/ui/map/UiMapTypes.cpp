/*
 * Asks for the type of the map components one by one; a component added to the map needs its own
 * line here before data can rely on its name.
 */
#include "game/ui/map/UiMapTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/map/ExitMapButton.h"
#include "game/ui/map/MapPanel.h"
#include "game/ui/map/MiniMap.h"
#include "game/ui/map/MoveMap.h"
#include "game/ui/map/ShowMapButton.h"
#include "game/ui/map/ZoomMapButton.h"

namespace game {

void RegisterUiMapTypes() {
    engine::TypeOf<MiniMap>();
    engine::TypeOf<MapPanel>();
    engine::TypeOf<MoveMap>();
    engine::TypeOf<ZoomMapButton>();
    engine::TypeOf<ShowMapButton>();
    engine::TypeOf<ExitMapButton>();
}

}  // namespace game
