// GrenadeThrowController: the grenade module. On the grenade button it shows the selected throwable in the
// hand and plays the throw; at the throw's release event it spends one from the save and throws a pooled
// grenade or molotov along the camera. A throw interrupted by a ragdoll spends nothing.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/player/motor/ICharacterModule.h"
#include "game/player/weapons/GunType.h"

namespace game {

class GrenadeMesh;
class GunSaveEntity;
class PlayerAnimatorHandler;
class PlayerSaveEntity;
class RagdollHelper;
class SmartPooler;
class WeaponInfo;

class GrenadeThrowController : public engine::MonoBehaviour, public ICharacterModule {
public:
    // Grenade layer weight change per second.
    static constexpr float LayerBlendSpeed = 7.0f;

    // The selected throwable (the weapon inventory and the shop write it).
    GunType grenadeType = GunType::Unknown;
    float throwForce = 100.0f;

    void Run() override;
    bool Running() override { return active; }
    void Stop() override;
    virtual bool Runnable();
    // The save of the selected throwable; none while none is selected.
    GunSaveEntity* GetGrenadeSave();
    // Hides the grenade shown in the hand.
    virtual void HideActiveGrenadeMesh();
    // The throw animation's release event.
    void OnThrowGrenade();

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<GrenadeThrowController>& t);

    // A throw is under way.
    bool active = false;
    // The throwable taken into the hand.
    GunType thrownGrenadeType = GunType::Unknown;

private:
    void Finish();
    void TurnToCamera();
    bool Ragdolled() const;

    // Collaborators found at creation
    engine::Ref<PlayerAnimatorHandler> animatorHandler;
    engine::Ref<RagdollHelper> ragdollHelper;
    std::vector<engine::Ref<GrenadeMesh>> grenadeMeshes;
    engine::Ref<SmartPooler> smartPooler;
    engine::Ref<engine::Transform> cameraTransform;
    std::map<GunType, engine::Ref<WeaponInfo>> grenadePrefabs;
    PlayerSaveEntity* playerSave = nullptr;

    // Runtime state
    GunSaveEntity* grenadeSave = nullptr;
    engine::Ref<GrenadeMesh> activeGrenadeMesh;
};

}  // namespace game
