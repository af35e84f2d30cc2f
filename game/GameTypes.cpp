#include "game/GameTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/deform/DeformTypes.h"
#include "engine/nav/NavTypes.h"
#include "engine/orbitcam/OrbitCamTypes.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/spline/SplineTypes.h"
#include "engine/touch/TouchTypes.h"
#include "engine/ui/UITypes.h"
#include "game/ai/AiTypes.h"
#include "game/core/CoreTypes.h"
#include "game/gameplay/GameplayTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/traffic/TrafficTypes.h"
#include "game/ui/UiTypes.h"
#include "game/vehicles/VehiclesTypes.h"

namespace game {

void RegisterTypes() {
    // The engine modules' own component and asset types.
    engine::RegisterRenderTypes();
    engine::RegisterAudioTypes();
    engine::RegisterUITypes();
    engine::RegisterTouchTypes();
    engine::RegisterAnimTypes();
    engine::RegisterNavTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterOrbitCamTypes();
    engine::RegisterDeformTypes();
    engine::RegisterSplineTypes();

    // Each game folder registers the types of its theme folders.
    RegisterCoreTypes();
    RegisterPlayerTypes();
    RegisterVehiclesTypes();
    RegisterTrafficTypes();
    RegisterAiTypes();
    RegisterGameplayTypes();
    RegisterUiTypes();
}

}  // namespace game
