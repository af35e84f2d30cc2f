/*
 * Moves the big map's camera from a fixed starting point: a press stores the camera's position and
 * clears the running total, then each drag step adds to that total and places the camera at start
 * plus total. OnEnable relies on the mini map and height that Awake stored.
 */
#include "game/ui/map/MoveMap.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/services/ServiceLocator.h"
#include "game/ui/map/MiniMap.h"

namespace game {

void MoveMap::Awake() {
    miniMap = ServiceLocator::Get<MiniMap>();
    if (bigMapView)
        startHeight = bigMapView->transform()->position().y;
}

void MoveMap::OnEnable() {
    if (!bigMapView || !miniMap || !miniMap->PlayerIconTransform())
        return;
    const engine::Vector3 icon = miniMap->PlayerIconTransform()->position();
    bigMapView->transform()->SetPosition(engine::Vector3(icon.x, startHeight, icon.z));
}

void MoveMap::OnPointerDown(engine::PointerEventData& eventData) {
    (void)eventData;
    if (!bigMapView)
        return;
    offset = bigMapView->transform()->position();
    curScreenPoint = engine::Vector3::zero;
}

void MoveMap::OnDrag(engine::PointerEventData& eventData) {
    (void)eventData;
    if (zoomOn || !bigMapView)
        return;
    // Both axes are negated, so the camera moves against the pointer: a raw motion of 2 in X adds
    // -50 to x. The y part stays 0, which keeps the height.
    curScreenPoint +=
        engine::Vector3(-engine::Input::GetAxisRaw("Mouse X"), 0, -engine::Input::GetAxisRaw("Mouse Y")) *
        DRAG_SPEED;
    bigMapView->transform()->SetPosition(offset + curScreenPoint);
}

void MoveMap::Describe(engine::TypeBuilder<MoveMap>& t) {
    engine::Field(t, "bigMapView", &MoveMap::bigMapView);
}

}  // namespace game
