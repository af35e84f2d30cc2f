// ShotAIModule: chases the brain's target until it is within 17 metres and in a clear line of fire, then
// stands, faces it and shoots with the NPC's gun controller, pressing the trigger once per shotInterval
// (an automatic gun fires while held). NPC guns never run dry.
#pragma once

#include "engine/core/GameObject.h"
#include "game/ai/framework/AbstractAIScript.h"
#include "game/core/services/DurationTimer.h"
#include "game/player/weapons/GunType.h"

namespace game {

class AIScanner;
class AdvancedFightController;
class ITargetManager;
class NavmeshWalker;
class ShotController;

class ShotAIModule : public AbstractAIScript {
public:
    static constexpr float ShootableDistance = 17.0f;

    ShotAIModule() = default;
    ShotAIModule(const ShotAIModule& other)
        : AbstractAIScript(other), shotInterval(other.shotInterval), gunType(other.gunType) {}

    // Editor-set
    float shotInterval = 1.0f;
    // Unknown: the NPC has no gun. Rolled at each reset for NPCs that are not civilians.
    GunType gunType = GunType::Unknown;

    ShotController* GetShotController() const { return shotController.get(); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { UpdateAttack(); }
    void UpdateAttack();

    static void Describe(engine::TypeBuilder<ShotAIModule>& t);

private:
    engine::GameObject* Target();
    void FillReserves();

    // Collaborators found at creation
    engine::Ref<ShotController> shotController;
    engine::Ref<NavmeshWalker> walker;
    engine::Ref<AIScanner> scanner;
    engine::Ref<engine::GameObject> player;
    engine::Ref<AdvancedFightController> playerFightController;
    ITargetManager* targetManager = nullptr;
    engine::Ref<engine::Component> targetManagerComponent;

    // Runtime state
    DurationTimer shotTimer;
};

}  // namespace game
