// MapPanel: the full-screen big map. While shown the game is paused, the map can be dragged, and the
// mouse wheel zooms its camera (whose orthographic size is negative: nearer 0 shows less).
#pragma once

#include "game/core/panels/AbstractPanel.h"

namespace engine {
class Camera;
}

namespace game {

class MoveMap;

class MapPanel : public AbstractPanel {
public:
    engine::Ref<MoveMap> moveMap;
    engine::Ref<engine::Camera> bigMapView;
    float mouseScrollSpeed = 50.0f;

    PanelType GetPanelType() const override { return PanelType::Map; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Adds the value to the camera's orthographic size, without limits.
    void ZoomMap(float value);

    static void Describe(engine::TypeBuilder<MapPanel>& t);
};

}  // namespace game
