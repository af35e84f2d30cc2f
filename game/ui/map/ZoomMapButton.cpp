/*
 * Turns a held button into one zoom step per frame. A press sets ButtonOn, which drives Update,
 * and the map's zoomOn flag, which makes MoveMap ignore drags. Lifting the pointer, enabling and
 * disabling clear both, so a button hidden while held does not leave dragging blocked.
 */
#include "game/ui/map/ZoomMapButton.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/render/Camera.h"
#include "game/core/services/ServiceLocator.h"
#include "game/ui/map/MapPanel.h"
#include "game/ui/map/MoveMap.h"

namespace game {

void ZoomMapButton::Awake() {
    mapPanel = ServiceLocator::Get<MapPanel>();
}

void ZoomMapButton::SetZoomOn(bool on) {
    if (mapPanel && mapPanel->moveMap)
        mapPanel->moveMap->zoomOn = on;
}

void ZoomMapButton::Release() {
    ButtonOn = false;
    SetZoomOn(false);
}

void ZoomMapButton::OnPointerDown(engine::PointerEventData& eventData) {
    (void)eventData;
    ButtonOn = true;
    SetZoomOn(true);
}

void ZoomMapButton::OnPointerUp(engine::PointerEventData& eventData) {
    (void)eventData;
    Release();
}

void ZoomMapButton::Update() {
    if (!ButtonOn || !mapPanel || !mapPanel->bigMapView)
        return;
    const float size = mapPanel->bigMapView->orthographicSize();
    const float step = engine::Time::deltaTime() * SPEED;
    // Sizes are negative, so closer means larger: at -500 the positive button still steps up,
    // because -500 is below -80, and at -80 it stops.
    if (positive) {
        if (size < CLOSEST)
            mapPanel->ZoomMap(step);
        else
            ButtonOn = false;  // dragging stays blocked until the pointer is released
    } else if (size > WIDEST) {
        mapPanel->ZoomMap(-step);
    } else {
        Release();
    }
}

void ZoomMapButton::Describe(engine::TypeBuilder<ZoomMapButton>& t) {
    engine::Field(t, "positive", &ZoomMapButton::positive);
}

}  // namespace game
