/*
 * Points a gun's muzzle at a target at fixed intervals. Start either switches the component off or
 * finds the muzzle, the target provider and the player as fallback; Update counts down and turns
 * the muzzle.
 */
#include "game/player/weapons/AimShot.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/ai/framework/ITargetManager.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/weapons/WeaponLauncher.h"

namespace game {

void AimShot::Describe(engine::TypeBuilder<AimShot>& t) {
    engine::Field(t, "AimLate", &AimShot::AimLate);
}

void AimShot::Start() {
    if (transform()->root()->gameObject()->CompareTag(Tags::Player)) {
        SetEnabled(false);
        return;
    }
    if (PlayerModel* model = ServiceLocator::GetPlayerModel())
        player = model->GameObject();
    WeaponLauncher* launcher = CustomUnityExtensions::GetComponentSafe<WeaponLauncher>(gameObject());
    if (launcher) {
        // The first outer transform serves as the muzzle; with none, Update has nothing to turn.
        if (!launcher->MissileOuter.empty())
            projectileOuter = launcher->MissileOuter.front();
        launcher->Spread += 4.0f;
        engine::GameObject* owner =
            launcher->Owner ? launcher->Owner.get() : transform()->root()->gameObject();
        targetManager = owner->GetComponentInChildren<ITargetManager>();
        // The interface pointer cannot tell whether its object still exists, so the same object is
        // also held as a component reference.
        targetManagerComponent = dynamic_cast<engine::Component*>(targetManager);
    }
    run = true;
    time = AimLate;
}

void AimShot::Update() {
    if (!run)
        return;
    time -= engine::Time::deltaTime();
    if (time > 0.0f)
        return;
    // The countdown restarts in full and drops any overshoot: at 0.04 s per frame, 0.3 s takes
    // eight frames, or 0.32 s.
    time = AimLate;
    engine::GameObject* target = nullptr;
    // A live provider with no target leaves the muzzle as it is; the player is chosen only when
    // there is no provider component.
    if (targetManager && targetManagerComponent)
        target = targetManager->GetTarget();
    else if (!targetManagerComponent)
        target = player.get();
    if (target && projectileOuter)
        projectileOuter->LookAt(target->transform()->position() + engine::Vector3::up);
}

}  // namespace game
