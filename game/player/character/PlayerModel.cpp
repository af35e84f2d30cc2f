/*
 * Gathers the components of the current player object into one facade. SetPlayer does the work: on
 * the root it first moves the outgoing player into a second, non-root facade, then looks up the
 * new player's components, and finally raises OnSwitch. Code that holds the root facade therefore
 * sees the new player without fetching the facade again, but component pointers taken from it
 * earlier still belong to the old player.
 */
#include "game/player/character/PlayerModel.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/health/Health.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/player/character/PlayerColorManager.h"
#include "game/player/character/PlayerMonitor.h"
#include "game/player/melee/AdvancedFightController.h"
#include "game/player/modules/ClimbController.h"
#include "game/player/modules/GlideController.h"
#include "game/player/modules/RopeController.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/player/status/ItemsCollector.h"
#include "game/player/weapons/GrenadeThrowController.h"
#include "game/player/weapons/ShotController.h"
#include "game/player/weapons/WeaponInventory.h"
#include "game/ui/clothes/ClothesManager.h"

namespace game {

namespace {
// An empty facade holds nothing and reports nothing missing.
template <typename T>
T* Required(engine::GameObject* o) {
    return o ? CustomUnityExtensions::GetComponentSafe<T>(o) : nullptr;
}
template <typename T>
T* Optional(engine::GameObject* o) {
    return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

PlayerModel::PlayerModel(engine::GameObject* gameObject, bool isRoot) : isRoot(isRoot) {
    // The inner facade is built as non-root, so it has no previous facade of its own and the
    // nesting stops at one level.
    if (isRoot)
        previousModel = std::make_unique<PlayerModel>(nullptr, false);
    if (gameObject)
        SetPlayer(gameObject);
}

PlayerModel::~PlayerModel() = default;

void PlayerModel::SetPlayer(engine::GameObject* o) {
    PlayerModel* reported = nullptr;
    // This must run before gameObject_ is overwritten. The same inner facade is reused on each
    // switch: going from A to B reports it holding A, and going on to C refills it with B, so a
    // subscriber that keeps the pointer sees its content change.
    if (isRoot && gameObject_) {
        previousModel->SetPlayer(gameObject_.get());
        reported = previousModel.get();
    }
    gameObject_ = o;
    // The game:: prefix is needed where an accessor such as RagdollHelper() hides the class of the
    // same name inside this class. A null object clears the fields without reports.
    ragdollHelper_ = Required<game::RagdollHelper>(o);
    weaponInventory_ = Required<game::WeaponInventory>(o);
    fightController_ = Required<AdvancedFightController>(o);
    shotController_ = Required<game::ShotController>(o);
    grenadeThrowController_ = Required<game::GrenadeThrowController>(o);
    ropeController_ = Optional<game::RopeController>(o);
    climbController_ = Optional<game::ClimbController>(o);
    glideController_ = Required<game::GlideController>(o);
    rigidbody_ = Required<engine::Rigidbody>(o);
    transform_ = o ? o->transform() : nullptr;
    clothesManager_ = Optional<game::ClothesManager>(o);
    colorManager_ = Optional<PlayerColorManager>(o);
    itemsCollector_ = Required<game::ItemsCollector>(o);
    playerMonitor_ = Required<game::PlayerMonitor>(o);
    engine::Animator* animator = Required<engine::Animator>(o);
    pelvisTransform_ = animator ? animator->GetBoneTransform(engine::HumanBodyBones::Hips) : nullptr;
    health_ = Optional<game::Health>(o);
    // Raised last, so that subscribers find the new player complete in the root and the old one in
    // the argument.
    if (isRoot && OnSwitch.HasSubscribers())
        OnSwitch.Raise(reported);
}

}  // namespace game
