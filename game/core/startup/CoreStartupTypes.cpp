/*
 * Asks the engine for the type of each startup component and ignores the results, because the call
 * itself does the registering. It has to run before data that names these types is read, and a new
 * startup component needs its include and its own line in the list.
 */
#include "game/core/startup/CoreStartupTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/startup/AdNetworkStubs.h"
#include "game/core/startup/AdsManager.h"
#include "game/core/startup/Loading.h"
#include "game/core/startup/LoadingSceneWait.h"
#include "game/core/startup/MainMenu.h"
#include "game/core/startup/MoregameAnim.h"
#include "game/core/startup/OpenURLButton.h"
#include "game/core/startup/Poutac.h"
#include "game/core/startup/RewardAdsButton.h"
#include "game/core/startup/SceneLoadManager.h"
#include "game/core/startup/changeScene.h"
#include "game/core/startup/poutacID.h"
#include "game/core/startup/quitButton.h"
#include "game/core/startup/splPageControl.h"

namespace game {

void RegisterCoreStartupTypes() {
    engine::TypeOf<splPageControl>();
    engine::TypeOf<Loading>();
    engine::TypeOf<LoadingSceneWait>();
    engine::TypeOf<SceneLoadManager>();
    engine::TypeOf<MainMenu>();
    engine::TypeOf<changeScene>();
    engine::TypeOf<quitButton>();
    engine::TypeOf<AdsManager>();
    engine::TypeOf<MoregameAnim>();
    engine::TypeOf<Poutac>();
    engine::TypeOf<poutacID>();
    engine::TypeOf<RewardAdsButton>();
    engine::TypeOf<OpenURLButton>();
    engine::TypeOf<AdinCubeRek>();
    engine::TypeOf<VideoAdsRek>();
    // This type has no fields and no description of its own, but it still needs registering for
    // data to name it.
    engine::TypeOf<MobKnowSdk>();
}

}  // namespace game
