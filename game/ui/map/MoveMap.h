// MoveMap: drags the big map's camera with the pointer. Enabled with the map panel, it centres the camera
// on the mini map's player icon at the height the camera had when the scene started; a drag moves the
// camera by the raw mouse motion, except while a zoom button is held.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Camera;
}

namespace game {

class MiniMap;

class MoveMap : public engine::MonoBehaviour,
                public engine::IPointerDownHandler,
                public engine::IDragHandler {
public:
    static constexpr float DRAG_SPEED = 25.0f;

    engine::Ref<engine::Camera> bigMapView;
    // Set while a zoom button is held: dragging waits for its release. Kept per map, not process-wide.
    bool zoomOn = false;

    void Awake() override;
    void OnEnable() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<MoveMap>& t);

private:
    // Runtime state
    engine::Ref<MiniMap> miniMap;
    engine::Vector3 offset;
    engine::Vector3 curScreenPoint;
    float startHeight = 0.0f;
};

}  // namespace game
