/*
 * The first update does the setup: it looks up the player, switches the component off when there
 * is no climb module, and subscribes to the camera pad. Correction starts with the next update and
 * runs only while the climb module is running. The pad handlers set touched and blocked, which
 * FixAngle checks before it compares headings.
 */
#include "game/player/cameras/ClimbCameraFix.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/touch/TouchPad.h"
#include "game/core/input/InputUtils.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/cameras/CameraPad.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/modules/ClimbController.h"

namespace game {

namespace {

ClimbController* ClimbOf(const PlayerModel* player) {
    return player ? player->ClimbController() : nullptr;
}

}  // namespace

void ClimbCameraFix::Update() {
    if (firstFrame) {
        firstFrame = false;
        player = ServiceLocator::GetPlayerModel();
        if (!ClimbOf(player)) {
            SetEnabled(false);
            return;
        }
        cameraPad = FindCameraPad();
        if (engine::TouchPad* pad = cameraPad.get()) {
            pad->onTouchStarted.Add(
                [this] {
                    touched = true;
                    blocked = true;
                },
                this);
            pad->onTouchEnded.Add([this] { touched = false; }, this);
        }
        return;
    }
    ClimbController* climb = ClimbOf(player);
    if (climb && climb->Running())
        FixAngle();
}

void ClimbCameraFix::OnDestroy() {
    // The handlers capture this, so they must be gone before the object is.
    if (engine::TouchPad* pad = cameraPad.get()) {
        pad->onTouchStarted.RemoveOwner(this);
        pad->onTouchEnded.RemoveOwner(this);
    }
}

void ClimbCameraFix::FixAngle() {
    // A held touch stops the timer, so time spent looking around does not count toward
    // angleFixDelay.
    if (touched && blocked) {
        badAngleTimer.Stop();
        return;
    }
    if (blocked) {
        // Lifting the finger clears only touched; blocked stays until either stick axis is
        // nonzero.
        if (InputUtils::GetHorizontalJoystick() == 0.0f && InputUtils::GetVerticalJoystick() == 0.0f)
            return;
        blocked = false;
    }
    engine::Transform* rig = transform()->parent();
    engine::Transform* body = player ? player->Transform() : nullptr;
    if (!rig || !body)
        return;
    const float playerYaw = body->eulerAngles().y;
    const engine::Vector3 rigAngles = rig->eulerAngles();
    // DeltaAngle takes the short way round: headings of 350 and 10 differ by 20, not 340, which is
    // within 85.
    if (engine::Mathf::Abs(engine::Mathf::DeltaAngle(rigAngles.y, playerYaw)) <= maxAngle) {
        badAngleTimer.Stop();
        return;
    }
    // Restarting the timer each frame would keep the delay from elapsing.
    if (!badAngleTimer.Running())
        badAngleTimer.Run(angleFixDelay);
    if (badAngleTimer.Done()) {
        // At 100 degrees per second a 0.02 second frame turns at most 2 degrees. Turning ends once
        // the difference is back within maxAngle, not at zero.
        const float yaw = engine::Mathf::MoveTowardsAngle(rigAngles.y, playerYaw,
                                                          angleFixSpeed * engine::Time::deltaTime());
        rig->SetEulerAngles({rigAngles.x, yaw, rigAngles.z});
    }
}

void ClimbCameraFix::Describe(engine::TypeBuilder<ClimbCameraFix>& t) {
    engine::Field(t, "maxAngle", &ClimbCameraFix::maxAngle);
    engine::Field(t, "angleFixSpeed", &ClimbCameraFix::angleFixSpeed);
    engine::Field(t, "angleFixDelay", &ClimbCameraFix::angleFixDelay);
}

}  // namespace game
