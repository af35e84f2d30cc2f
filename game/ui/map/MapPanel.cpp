/*
 * Ties the pause and the map's dragging to the panel's own enable and disable, and zooms the
 * camera from Update.
 */
#include "game/ui/map/MapPanel.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/render/Camera.h"
#include "game/core/input/InputUtils.h"
#include "game/core/panels/Pauser.h"
#include "game/ui/map/MoveMap.h"

namespace game {

void MapPanel::OnEnable() {
    engine::Time::SetTimeScale(Pauser::PAUSE_TIME_SCALE);
    if (moveMap)
        moveMap->SetEnabled(true);
}

void MapPanel::OnDisable() {
    engine::Time::SetTimeScale(1.0f);
    if (moveMap)
        moveMap->SetEnabled(false);
}

void MapPanel::Update() {
    // At the default speed a reading of 1 adds 50, so a size of -300 becomes -250 and less is
    // shown. No frame time enters, so the zoom does not slow down with the paused clock.
    ZoomMap(InputUtils::GetAxis("Camera Zoom") * mouseScrollSpeed);
}

void MapPanel::ZoomMap(float value) {
    if (bigMapView)
        bigMapView->SetOrthographicSize(bigMapView->orthographicSize() + value);
}

void MapPanel::Describe(engine::TypeBuilder<MapPanel>& t) {
    t.Base<AbstractPanel>();
    engine::Field(t, "moveMap", &MapPanel::moveMap);
    engine::Field(t, "bigMapView", &MapPanel::bigMapView);
    engine::Field(t, "mouseScrollSpeed", &MapPanel::mouseScrollSpeed);
}

}  // namespace game
