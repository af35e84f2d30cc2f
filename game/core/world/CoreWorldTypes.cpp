/*
 * Names the component classes of this folder to the engine's type registry, one TypeOf call per
 * class. The results are dropped, so the calls are made only for their effect on the registry.
 * Each class needs two entries here, its header among the includes and its line in the function,
 * and the two lists have different orders, so compare them by name when adding or removing one.
 */
#include "game/core/world/CoreWorldTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/world/Ball.h"
#include "game/core/world/ButtonShop.h"
#include "game/core/world/ERTutorial.h"
#include "game/core/world/EffectButtonLoop.h"
#include "game/core/world/HideTrigger.h"
#include "game/core/world/HideTriggers.h"
#include "game/core/world/LoadExamples.h"
#include "game/core/world/MouseLock2.h"
#include "game/core/world/ObjectSpawner.h"
#include "game/core/world/PinchMove2.h"
#include "game/core/world/PinchMove3.h"
#include "game/core/world/PinchVerticalTranslation.h"
#include "game/core/world/RespawnController.h"
#include "game/core/world/Rotate.h"
#include "game/core/world/RotateObject.h"
#include "game/core/world/RotatingScript.h"
#include "game/core/world/SceneBorders.h"
#include "game/core/world/SearchCustomObjects.h"
#include "game/core/world/TouchRotate.h"
#include "game/core/world/TowerRadar.h"
#include "game/core/world/TriggerEnterEvent.h"
#include "game/core/world/TriggerStaySensor.h"
#include "game/core/world/View.h"
#include "game/core/world/Waypoint.h"
#include "game/core/world/autoTarget.h"
#include "game/core/world/moveButton.h"
#include "game/core/world/moveLimit.h"
#include "game/core/world/moveRandom.h"
#include "game/core/world/particleCollisionCount.h"
#include "game/core/world/resetPosition.h"
#include "game/core/world/rotateButton.h"
#include "game/core/world/rotateLimit.h"
#include "game/core/world/saveHidingScript.h"
#include "game/core/world/sunSlider.h"
#include "game/core/world/takeScreenShot.h"
#include "game/core/world/toggleControlSingle.h"
#include "game/core/world/toggleParticleSystem.h"
#include "game/core/world/vypinanicoiinu.h"

namespace game {

// Nothing here runs by itself: start-up code has to call this function. It takes no input and
// reports nothing, so a forgotten class gives no error at this point.
void RegisterCoreWorldTypes() {
    engine::TypeOf<Rotate>();
    engine::TypeOf<RotateObject>();
    engine::TypeOf<RotatingScript>();
    engine::TypeOf<TowerRadar>();
    engine::TypeOf<SceneBorders>();
    engine::TypeOf<TriggerEnterEvent>();
    engine::TypeOf<TriggerStaySensor>();
    engine::TypeOf<View>();
    engine::TypeOf<autoTarget>();
    engine::TypeOf<moveRandom>();
    engine::TypeOf<particleCollisionCount>();
    engine::TypeOf<moveLimit>();
    engine::TypeOf<rotateLimit>();
    engine::TypeOf<moveButton>();
    engine::TypeOf<rotateButton>();
    engine::TypeOf<resetPosition>();
    engine::TypeOf<RespawnController>();
    engine::TypeOf<TouchRotate>();
    engine::TypeOf<PinchMove2>();
    engine::TypeOf<PinchMove3>();
    engine::TypeOf<PinchVerticalTranslation>();
    engine::TypeOf<HideTrigger>();
    engine::TypeOf<HideTriggers>();
    engine::TypeOf<saveHidingScript>();
    engine::TypeOf<vypinanicoiinu>();
    engine::TypeOf<Waypoint>();
    engine::TypeOf<MouseLock2>();
    engine::TypeOf<sunSlider>();
    engine::TypeOf<takeScreenShot>();
    engine::TypeOf<toggleControlSingle>();
    engine::TypeOf<toggleParticleSystem>();
    engine::TypeOf<EffectButtonLoop>();
    // ButtonShop shows what a class brings along: its Describe names the field _popupShop and the
    // methods ClickMe and ClickBack, the texts by which they can be reached.
    engine::TypeOf<ButtonShop>();
    engine::TypeOf<LoadExamples>();
    engine::TypeOf<SearchCustomObjects>();
    engine::TypeOf<ERTutorial>();
    // Ball has no members and no Describe of its own, yet it is listed too: having nothing to
    // describe is no reason to leave a component out.
    engine::TypeOf<Ball>();
    engine::TypeOf<ObjectSpawner>();
}

}  // namespace game
