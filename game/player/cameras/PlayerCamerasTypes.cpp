/*
 * Names each camera type once through engine::TypeOf and drops the result, because the calls are
 * made only for the registration they cause. The function takes nothing and keeps no state of its
 * own. It has to run before data naming one of these types is loaded, and a type added to the
 * folder needs its own line here.
 */
#include "game/player/cameras/PlayerCamerasTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/cameras/AirplaneCamera.h"
#include "game/player/cameras/CameraManager.h"
#include "game/player/cameras/ClimbCameraFix.h"
#include "game/player/cameras/ClothesShopCamera.h"
#include "game/player/cameras/DogShopCamera.h"
#include "game/player/cameras/GunShopCamera.h"
#include "game/player/cameras/HelicopterCamera.h"
#include "game/player/cameras/MenuCameraAdjust.h"
#include "game/player/cameras/PivraCamera.h"
#include "game/player/cameras/PivraInputSource.h"
#include "game/player/cameras/SkateboardCamera.h"

namespace game {

void RegisterPlayerCamerasTypes() {
    engine::TypeOf<CameraManager>();
    engine::TypeOf<PivraCamera>();
    engine::TypeOf<PivraInputSource>();
    engine::TypeOf<ClimbCameraFix>();
    engine::TypeOf<HelicopterCamera>();
    engine::TypeOf<AirplaneCamera>();
    engine::TypeOf<SkateboardCamera>();
    engine::TypeOf<GunShopCamera>();
    engine::TypeOf<ClothesShopCamera>();
    engine::TypeOf<DogShopCamera>();
    engine::TypeOf<MenuCameraAdjust>();
}

}  // namespace game
