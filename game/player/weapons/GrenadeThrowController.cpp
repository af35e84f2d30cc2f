/*
 * Carries one throw from the button to the release event, with the active flag marking that it is
 * under way. Run shows the grenade in the hand and starts the animation, Update blends the grenade
 * layer and turns the body, and OnThrowGrenade spends one from the save and launches a pooled
 * copy. Finish ends every throw, whether it was released, stopped or broken off by a ragdoll. The
 * selection can change from outside during a throw, so the type taken into the hand is kept
 * separately in thrownGrenadeType.
 */
#include "game/player/weapons/GrenadeThrowController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/ai/pools/SmartPooler.h"
#include "game/core/saves/GunSaveEntity.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/settings/PrefabsContainer.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/player/throwables/GrenadeMesh.h"
#include "game/player/throwables/MolotovExplosion.h"
#include "game/player/weapons/GunPrefabsScriptableObject.h"
#include "game/player/weapons/WeaponInfo.h"

namespace game {

using CustomUnityExtensions::GetComponentSafe;

void GrenadeThrowController::Describe(engine::TypeBuilder<GrenadeThrowController>& t) {
    engine::Field(t, "grenadeType", &GrenadeThrowController::grenadeType);
    engine::Field(t, "throwForce", &GrenadeThrowController::throwForce);
    // Registered by name for the animation event, so the string and the event's function name have
    // to stay the same.
    t.Method("OnThrowGrenade", &GrenadeThrowController::OnThrowGrenade);
}

void GrenadeThrowController::Awake() {
    animatorHandler = GetComponentSafe<PlayerAnimatorHandler>(this);
    ragdollHelper = GetComponentSafe<RagdollHelper>(this);
    // Passing true also finds inactive meshes; each one is hidden at the end of Awake until Run
    // shows it.
    for (GrenadeMesh* mesh : GetComponentsInChildren<GrenadeMesh>(true))
        grenadeMeshes.emplace_back(mesh);
    smartPooler = ServiceLocator::Get<SmartPooler>(false);
    if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera"))
        cameraTransform = camera->transform();
    if (auto* container = ServiceLocator::Get<PrefabsContainer>(false); container && container->gunPrefabs)
        grenadePrefabs = container->gunPrefabs->GetSortedGrenadePrefabs();
    SaveEntities* saves = ServiceLocator::Get<SaveEntities>(false);
    // With no save, or nothing in stock, grenadeType keeps the value it was set up with.
    playerSave = saves ? saves->PlayerSave() : nullptr;
    // The last stocked type in the save's order wins: a molotov over a grenade.
    if (playerSave)
        for (GunType type : PlayerSaveEntity::GrenadeTypes)
            if (GunSaveEntity* save = playerSave->GetGunSave(type); save && save->ammo > 0)
                grenadeType = type;
    for (const auto& mesh : grenadeMeshes)
        if (mesh)
            mesh->gameObject()->SetActive(false);
}

GunSaveEntity* GrenadeThrowController::GetGrenadeSave() {
    if (grenadeType == GunType::Unknown)
        return nullptr;
    // The cached save is reused only while its type matches the selection, since grenadeType is a
    // public field that can change without notice.
    if (grenadeSave && grenadeSave->GunType() == grenadeType)
        return grenadeSave;
    // Asks again when the player save was not available in Awake.
    if (!playerSave) {
        SaveEntities* saves = ServiceLocator::Get<SaveEntities>(false);
        playerSave = saves ? saves->PlayerSave() : nullptr;
    }
    grenadeSave = playerSave ? playerSave->GetGunSave(grenadeType) : nullptr;
    return grenadeSave;
}

bool GrenadeThrowController::Ragdolled() const {
    return ragdollHelper && ragdollHelper->Ragdolled();
}

// A throw already under way blocks a second one, so repeated presses cannot restart the animation
// or show another mesh.
bool GrenadeThrowController::Runnable() {
    if (active || Ragdolled())
        return false;
    GunSaveEntity* save = GetGrenadeSave();
    return save && save->ammo > 0;
}

void GrenadeThrowController::Run() {
    if (!Runnable())
        return;
    active = true;
    // Fixes the type for this throw; OnThrowGrenade compares the save against it.
    thrownGrenadeType = grenadeType;
    for (const auto& mesh : grenadeMeshes)
        if (mesh && mesh->grenadeType == thrownGrenadeType) {
            activeGrenadeMesh = mesh;
            mesh->gameObject()->SetActive(true);
            break;
        }
    if (animatorHandler)
        animatorHandler->TriggerThrowGrenade();
}

void GrenadeThrowController::Stop() {
    Finish();
}

void GrenadeThrowController::HideActiveGrenadeMesh() {
    if (activeGrenadeMesh)
        activeGrenadeMesh->gameObject()->SetActive(false);
}

// Clears the throw without touching the save, so ending before the release event costs no grenade.
void GrenadeThrowController::Finish() {
    HideActiveGrenadeMesh();
    active = false;
    thrownGrenadeType = GunType::Unknown;
}

void GrenadeThrowController::TurnToCamera() {
    // Takes only the camera's heading, so looking up or down does not tilt the body.
    if (cameraTransform)
        transform()->SetRotation(engine::Quaternion::Euler(0, cameraTransform->eulerAngles().y, 0));
}

void GrenadeThrowController::Update() {
    if (!animatorHandler)
        return;
    // Scaling by the frame time keeps the blend speed independent of the frame rate. At 7 per
    // second a 0.02 s frame moves the weight by 0.14, so a full blend takes eight frames, the last
    // one clamped.
    const float step = LayerBlendSpeed * engine::Time::deltaTime();
    if (!active) {
        animatorHandler->SetGrenadeLayerWeight(std::max(0.0f, animatorHandler->GrenadeLayerWeight() - step));
        return;
    }
    // Tested before the weight is raised; from the next frame on the inactive branch fades the
    // layer out.
    if (Ragdolled()) {
        Finish();
        return;
    }
    animatorHandler->SetGrenadeLayerWeight(std::min(1.0f, animatorHandler->GrenadeLayerWeight() + step));
    // The body follows the camera only while the throw state itself plays, not during the whole
    // time the throw is active.
    if (animatorHandler->GrenadeThrowState().Running())
        TurnToCamera();
}

void GrenadeThrowController::OnThrowGrenade() {
    // A release event that arrives after Stop or a ragdoll has ended the throw is ignored, so
    // nothing is spent.
    if (!active)
        return;
    GunSaveEntity* save = GetGrenadeSave();
    // If another type was selected after Run, the save no longer matches the grenade in the hand,
    // and the throw ends with nothing spent or launched.
    if (save && save->GunType() == thrownGrenadeType && save->ammo != 0) {
        --save->ammo;
        save->Save(true);
        TurnToCamera();
        const auto prefab = grenadePrefabs.find(thrownGrenadeType);
        if (prefab != grenadePrefabs.end() && prefab->second && smartPooler) {
            // The grenade starts from the mesh in the hand, or from the character's own position
            // when there is no mesh.
            engine::Transform* hand = activeGrenadeMesh ? activeGrenadeMesh->transform() : transform();
            engine::GameObject* grenade =
                smartPooler->Pop(prefab->second->gameObject(), hand->position(), hand->rotation());
            const engine::Vector3 forward =
                cameraTransform ? cameraTransform->forward() : transform()->forward();
            if (grenade) {
                // The default force of 100 gives an impulse of 10, which changes the speed of a 1
                // kg body by 10 m/s. A heavier body leaves the hand more slowly.
                if (auto* body = GetComponentSafe<engine::Rigidbody>(grenade))
                    body->AddForce(forward * throwForce / 10.0f, engine::ForceMode::Impulse);
                if (thrownGrenadeType == GunType::Molotov)
                    if (auto* molotov = grenade->GetComponent<MolotovExplosion>())
                        molotov->owner = gameObject();
            }
        }
    }
    // Reached whether or not a grenade was launched, so active cannot stay set and block the next
    // throw.
    Finish();
}

}  // namespace game
