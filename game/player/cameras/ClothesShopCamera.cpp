/*
 * OnEnable and Update both ask TargetPose for the pose to show, so the jump and the glide follow
 * the same choice. Without a pose the camera stays where it is.
 */
#include "game/player/cameras/ClothesShopCamera.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/services/ServiceLocator.h"
#include "game/ui/clothes/ClothesPanel.h"
#include "game/ui/clothes/DressStand.h"

namespace game {

void ClothesShopCamera::OnEnable() {
    if (!initialized) {
        PanelsManager* panels = ServiceLocator::Get<PanelsManager>(false);
        // Looked up at the first enable only; the answer is kept for later ones.
        hasClothesPanel = panels && panels->HasPanel(PanelType::ClothesShop);
        initialized = true;
    }
    if (const engine::Transform* pose = TargetPose())
        transform()->SetPositionAndRotation(pose->position(), pose->rotation());
}

void ClothesShopCamera::Update() {
    const engine::Transform* pose = TargetPose();
    if (!pose)
        return;
    const float dt = engine::Time::deltaTime();
    // The step is capped by speed: 5 units per second over 0.02 seconds moves at most 0.1, and
    // MoveTowards stops at the target instead of overshooting.
    transform()->SetPosition(
        engine::Vector3::MoveTowards(transform()->position(), pose->position(), speed * dt));
    transform()->SetRotation(
        engine::Quaternion::RotateTowards(transform()->rotation(), pose->rotation(), rotationSpeed * dt));
}

const engine::Transform* ClothesShopCamera::TargetPose() const {
    const DressStand* stand = dressStand.get();
    if (!stand)
        return nullptr;
    const ClothesPanel* panel = clothesPanel.get();
    // The head view needs the panel in the scene, a live reference to it and a listed kind; if one
    // is lacking, the whole body is shown.
    const bool head = hasClothesPanel && panel &&
                      std::find(HeadClothesKinds.begin(), HeadClothesKinds.end(),
                                panel->EditedClothesKind()) != HeadClothesKinds.end();
    return head ? stand->headCameraPosition.get() : stand->wholeBodyCameraPosition.get();
}

void ClothesShopCamera::Describe(engine::TypeBuilder<ClothesShopCamera>& t) {
    engine::Field(t, "speed", &ClothesShopCamera::speed);
    engine::Field(t, "rotationSpeed", &ClothesShopCamera::rotationSpeed);
    engine::Field(t, "dressStand", &ClothesShopCamera::dressStand);
    engine::Field(t, "clothesPanel", &ClothesShopCamera::clothesPanel);
}

}  // namespace game
