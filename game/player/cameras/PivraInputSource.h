// PivraInputSource: the orbit camera's input source. It looks with the game's look axes (the camera pad on
// touch screens, the mouse in keyboard mode) times the player's saved look sensitivity; the rig's movement
// and key queries are not used and read as nothing.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/orbitcam/IInputSource.h"

namespace game {

class SaveEntities;

class PivraInputSource : public engine::MonoBehaviour, public engine::IInputSource {
public:
    bool IsEnabled() const override { return isEnabled; }
    void SetIsEnabled(bool value) override { isEnabled = value; }
    float InputFromCameraAngle() const override { return inputFromCameraAngle; }
    void SetInputFromCameraAngle(float value) override { inputFromCameraAngle = value; }
    float InputFromAvatarAngle() const override { return inputFromAvatarAngle; }
    void SetInputFromAvatarAngle(float value) override { inputFromAvatarAngle = value; }
    float MovementX() const override { return 0.0f; }
    float MovementY() const override { return 0.0f; }
    float MovementSqr() const override { return 0.0f; }
    float ViewX() const override;
    float ViewY() const override;
    bool IsViewingActivated() const override { return true; }
    bool IsJustPressed(engine::KeyCode) const override { return false; }
    bool IsJustPressed(int) const override { return false; }
    bool IsJustPressed(const std::string&) const override { return false; }
    bool IsPressed(engine::KeyCode) const override { return false; }
    bool IsPressed(int) const override { return false; }
    bool IsPressed(const std::string&) const override { return false; }
    bool IsJustReleased(engine::KeyCode) const override { return false; }
    bool IsJustReleased(int) const override { return false; }
    bool IsJustReleased(const std::string&) const override { return false; }
    bool IsReleased(engine::KeyCode) const override { return false; }
    bool IsReleased(int) const override { return false; }
    bool IsReleased(const std::string&) const override { return false; }
    float GetValue(int) const override { return 0.0f; }
    float GetValue(const std::string&) const override { return 0.0f; }

    void Awake() override;

private:
    // Runtime state
    bool isEnabled = false;
    float inputFromCameraAngle = 0.0f;
    float inputFromAvatarAngle = 0.0f;
    engine::Ref<SaveEntities> saveEntities;
};

}  // namespace game
