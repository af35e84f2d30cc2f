// ZoomMapButton: held, it zooms the big map in (positive) or out, within the sizes -80 (closest) and
// -1000 (widest); while held, dragging the map waits.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

namespace game {

class MapPanel;
class MoveMap;

class ZoomMapButton : public engine::MonoBehaviour,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
public:
    static constexpr float CLOSEST = -80.0f;
    static constexpr float WIDEST = -1000.0f;
    static constexpr float SPEED = 50.0f * 5000.0f;

    bool positive = false;
    bool ButtonOn = false;

    void Awake() override;
    void OnEnable() override { Release(); }
    void OnDisable() override { Release(); }
    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<ZoomMapButton>& t);

private:
    void Release();
    void SetZoomOn(bool on);

    // Runtime state
    engine::Ref<MapPanel> mapPanel;
};

}  // namespace game
