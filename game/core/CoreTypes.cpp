#include "game/core/CoreTypes.h"

#include "game/core/animation/CoreAnimationTypes.h"
#include "game/core/collectables/CoreCollectablesTypes.h"
#include "game/core/health/CoreHealthTypes.h"
#include "game/core/localization/CoreLocalizationTypes.h"
#include "game/core/panels/CorePanelsTypes.h"
#include "game/core/quality/CoreQualityTypes.h"
#include "game/core/saves/CoreSavesTypes.h"
#include "game/core/services/CoreServicesTypes.h"
#include "game/core/settings/CoreSettingsTypes.h"
#include "game/core/snapshots/CoreSnapshotsTypes.h"
#include "game/core/startup/CoreStartupTypes.h"
#include "game/core/world/CoreWorldTypes.h"

namespace game {

void RegisterCoreTypes() {
    RegisterCoreAnimationTypes();
    RegisterCoreCollectablesTypes();
    RegisterCoreHealthTypes();
    RegisterCoreLocalizationTypes();
    RegisterCorePanelsTypes();
    RegisterCoreQualityTypes();
    RegisterCoreSavesTypes();
    RegisterCoreServicesTypes();
    RegisterCoreSettingsTypes();
    RegisterCoreSnapshotsTypes();
    RegisterCoreStartupTypes();
    RegisterCoreWorldTypes();
}

}  // namespace game
