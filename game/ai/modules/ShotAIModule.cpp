/*
 * Turns a target into walking, facing and trigger commands. The target comes from the object's
 * target manager, or is the player when there is none. Each Update either chases with the trigger
 * released or stands and fires, and shotTimer spaces the trigger pulls. Enabling the module starts
 * the gun controller and the chase, and disabling it stops both.
 */
#include "game/ai/modules/ShotAIModule.h"

#include <limits>

#include "engine/data/Field.h"
#include "game/ai/framework/ITargetManager.h"
#include "game/ai/npc/AIScanner.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/melee/AdvancedFightController.h"
#include "game/player/weapons/IWeapon.h"
#include "game/player/weapons/ShotController.h"

namespace game {

void ShotAIModule::Describe(engine::TypeBuilder<ShotAIModule>& t) {
    t.Base<AbstractAIScript>();
    engine::Field(t, "shotInterval", &ShotAIModule::shotInterval);
    engine::Field(t, "gunType", &ShotAIModule::gunType);
}

void ShotAIModule::Awake() {
    shotController = CustomUnityExtensions::GetComponentSafe<ShotController>(ComponentsRoot());
    walker = CustomUnityExtensions::GetComponentSafe<NavmeshWalker>(gameObject());
    scanner = CustomUnityExtensions::GetComponentSafe<AIScanner>(gameObject());
    if (PlayerModel* model = ServiceLocator::GetPlayerModel()) {
        player = model->GameObject();
        playerFightController = model->FightController();
    }
    // The interface is held as a raw pointer, so the same object is also kept as a component Ref,
    // which Target() tests before using the pointer.
    if (auto* manager = gameObject()->GetComponent<ITargetManager>()) {
        targetManager = manager;
        targetManagerComponent = dynamic_cast<engine::Component*>(manager);
    }
}

void ShotAIModule::Start() {
    FillReserves();
}

void ShotAIModule::FillReserves() {
    if (shotController)
        for (IWeapon* weapon : shotController->GetAllWeapons())
            weapon->SetAmmoReserve(std::numeric_limits<int>::max());
}

// A manager's answer is final: if it returns null, there is no target and no fallback to the
// player.
engine::GameObject* ShotAIModule::Target() {
    if (targetManager && targetManagerComponent)
        return targetManager->GetTarget();
    return player.get();
}

void ShotAIModule::OnEnable() {
    engine::GameObject* target = Target();
    // The guns' own start and resets give them their editor reserve; an NPC's is endless.
    FillReserves();
    if (shotController)
        shotController->Run();
    if (walker && target)
        walker->FollowTransform(this, target, NavmeshWalkerSpeed::Run);
    // The interval counts as already over, so the first frame in range can fire without waiting.
    shotTimer.FakeDone(shotInterval);
}

void ShotAIModule::OnDisable() {
    if (shotController)
        shotController->Stop();
    if (walker)
        walker->Stop();
    shotTimer.Stop();
}

void ShotAIModule::UpdateAttack() {
    engine::GameObject* target = Target();
    if (!target || !shotController || !walker)
        return;
    shotController->gunType = gunType;
    engine::Transform* self = transform();
    const engine::Vector3 targetPosition = target->transform()->position();
    // A missing scanner counts as no clear line of fire, so such an NPC keeps following and
    // doesn't shoot.
    if (engine::Vector3::Distance(targetPosition, ComponentsRoot()->transform()->position()) >
            ShootableDistance ||
        !(scanner && scanner->Shootable())) {
        // The follow command is given again only if the walker is doing something else or
        // following another object, not on every frame of the chase.
        if (!walker->CompareCommand(this, NavmeshWalkerState::FollowTarget) ||
            walker->TargetTransform() != target)
            walker->FollowTransform(this, target, NavmeshWalkerSpeed::Run);
        shotController->Control(false, false);
        return;
    }
    walker->Stop();
    // The module's own height replaces the target's, so a target on a roof doesn't make the body
    // lean back.
    ComponentsRoot()->transform()->LookAt({targetPosition.x, self->position().y, targetPosition.z});
    if (target == player.get() && playerFightController && playerFightController->RunningCustomMovement())
        shotController->Control(false, false);
    else
        shotController->Control(true, shotTimer.Done());
    // This must come after Control: Done() is true for that one call, then the restart makes it
    // false until shotInterval has passed. The timer also restarts when fire was withheld above.
    if (shotTimer.Done())
        shotTimer.Run(shotInterval);
}

}  // namespace game
