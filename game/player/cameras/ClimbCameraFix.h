// ClimbCameraFix: turns the orbit camera back behind a climbing player. When the rig's heading and the
// player's differ by more than maxAngle for angleFixDelay seconds, the rig turns toward the player's heading.
// A look around with the camera pad holds until the movement stick is used again. Players without a climb
// module do not need it: it switches itself off at its first frame.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/services/DurationTimer.h"

namespace engine {
class TouchPad;
}

namespace game {

class PlayerModel;

class ClimbCameraFix : public engine::MonoBehaviour {
public:
    float maxAngle = 85.0f;
    float angleFixSpeed = 100.0f;  // degrees per second
    float angleFixDelay = 0.5f;

    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<ClimbCameraFix>& t);

private:
    void FixAngle();

    // Runtime state
    PlayerModel* player = nullptr;
    DurationTimer badAngleTimer{true};
    bool touched = false;
    bool blocked = false;
    bool firstFrame = true;
    engine::Ref<engine::TouchPad> cameraPad;
};

}  // namespace game
