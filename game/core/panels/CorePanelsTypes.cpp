#include "game/core/panels/CorePanelsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/panels/BasicPanel.h"
#include "game/core/panels/CameraSounds.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/panels/Pauser.h"
#include "game/core/panels/SharedGui.h"

namespace game {

void RegisterCorePanelsTypes() {
    engine::TypeOf<Pauser>();
    engine::TypeOf<PanelsManager>();
    engine::TypeOf<SharedGui>();
    engine::TypeOf<BasicPanel>();
    engine::TypeOf<CameraSounds>();
}

}  // namespace game
