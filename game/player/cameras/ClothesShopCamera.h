// ClothesShopCamera: the camera of the clothes shop. It shows the head while a head kind of clothes is
// edited on the clothes panel, else the whole body: enabled, it jumps to that pose, and each frame it glides
// toward it, so it moves between the two views as the edited kind changes.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/ui/clothes/ClothesKind.h"

namespace game {

class ClothesPanel;
class DressStand;

class ClothesShopCamera : public engine::MonoBehaviour {
public:
    std::vector<ClothesKind> HeadClothesKinds{ClothesKind::Hat, ClothesKind::Glasses, ClothesKind::Mask,
                                              ClothesKind::Face};
    float speed = 5.0f;
    float rotationSpeed = 100.0f;
    engine::Ref<DressStand> dressStand;
    engine::Ref<ClothesPanel> clothesPanel;

    void OnEnable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<ClothesShopCamera>& t);

private:
    // The stand's pose for the kind being edited; nothing without a stand.
    const engine::Transform* TargetPose() const;

    // Runtime state
    bool hasClothesPanel = false;
    bool initialized = false;
};

}  // namespace game
