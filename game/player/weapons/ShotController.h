// ShotController: the gun module of the player and armed NPCs. It knows every gun under the character, shows
// the selected one (`gunType`, which the weapon inventory, the HUD and the AI write), fires it on request,
// places the hands on it and blends the animator's torso gun layer in and out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/services/DurationTimer.h"
#include "game/player/melee/FightType.h"
#include "game/player/motor/GunIKMapping.h"
#include "game/player/motor/ICharacterModule.h"
#include "game/player/weapons/GunType.h"
#include "game/player/weapons/IWeapon.h"

namespace game {

class PlayerAnimatorHandler;

class ShotController : public engine::MonoBehaviour, public ICharacterModule {
public:
    ShotController() = default;
    // A copy keeps the editor-set fields and finds its own guns when it is created.
    ShotController(const ShotController& other);

    FightType defaultFightType = FightType::Unarmed;
    // The melee weapon model shown when no gun is out.
    engine::Ref<engine::GameObject> defaultWeapon;
    std::vector<std::string> targetTags{"Enemy"};
    float layerBlendDuration = 0.25f;
    GunType gunType = GunType::Unknown;
    bool aimOnVirtualTarget = true;
    std::shared_ptr<const GunIKMappingsScriptableObject> ikMappings;
    engine::Ref<engine::Transform> rightHandIkTarget;

    // The type of each gun found at creation, in the order of GetAllWeapons.
    const std::vector<GunType>& GunTypes() const { return gunTypes; }
    // Re-reads the hand placement every frame.
    bool Debugging() const { return debugging; }
    void SetDebugging(bool value) { debugging = value; }

    void Run() override;
    bool Running() override { return running; }
    void Stop() override;
    // Every frame from the controller (or the AI) with the attack button states.
    virtual void Control(bool attackPressed, bool attackDownPressed);

    IWeapon* GetWeapon(GunType type) const;
    IWeapon* GetWeapon() const { return GetWeapon(gunType); }
    std::vector<IWeapon*> GetAllWeapons() const;
    bool HasGuns() const { return !weapons.empty(); }

    void ShowDefaultWeapon();
    void HideDefaultWeapon();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnAnimatorIK(int layerIndex) override;

    static void Describe(engine::TypeBuilder<ShotController>& t);

private:
    void OnShot();
    void OnReload();

    // Runtime state
    std::vector<GunType> gunTypes;
    bool debugging = false;
    std::vector<engine::Ref<IWeapon>> weapons;
    engine::Ref<PlayerAnimatorHandler> animatorHandler;
    engine::Ref<engine::Transform> virtualTarget;
    DurationTimer layerBlendTimer;
    GunIKMapping gunIKMapping;
    bool isPlayer = false;
    bool running = false;
};

}  // namespace game
