// PlayerCamera: the options' sliders of the second widget toolkit for the camera sensitivity (x and y,
// never below 0.15) and the sight distance (never below 0.1; the main camera sees that fraction of 500 m,
// at least 50 m), kept in the settings save, saved at each change.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
class Slider;
}  // namespace engine

namespace game {

class SaveEntities;
class SettingsSaveEntity;

class PlayerCamera : public engine::MonoBehaviour {
public:
    static constexpr float MinSensitivity = 0.15f;
    static constexpr float MinSight = 0.1f;
    static constexpr float SightMetres = 500.0f;
    static constexpr float MinFarClip = 50.0f;

    engine::Ref<engine::Slider> SensitivityAxisX;
    engine::Ref<engine::Slider> SensitivityAxisY;
    engine::Ref<engine::Slider> sightofviewSlider;
    bool visibleMouseCursor = true;

    void Awake() override;
    void Start() override;

    void TouchpadX(float i);
    void TouchpadY(float i);
    void SensitivityTouchpad();
    void SightofviewEvent();

    engine::Camera* Cam() const { return cam.get(); }

    static void Describe(engine::TypeBuilder<PlayerCamera>& t);

private:
    SettingsSaveEntity* Settings() const;

    // Runtime state
    engine::Ref<SaveEntities> saves;
    engine::Ref<engine::Camera> cam;
};

}  // namespace game
