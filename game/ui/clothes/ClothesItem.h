// ClothesItem: one wearable child object of a character model. It is shown while its object is active;
// shown with the body renderer, it dresses the body in its material.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/ui/clothes/ClothesKind.h"

namespace game {

class ClothesItem : public engine::MonoBehaviour {
public:
    // The item's key in the save.
    std::string tid;
    ClothesKind kind = ClothesKind::Unsorted;
    // 0: free and owned from the start.
    int price = 0;
    // Given to the body when the item is shown; may be absent.
    std::shared_ptr<engine::Material> material;

    // Runtime state, read from the save when the wardrobe is made.
    bool buyed = false;
    bool weared = false;

    void SetActive(bool active, engine::SkinnedMeshRenderer* renderer);
    bool shown() const;

    static void Describe(engine::TypeBuilder<ClothesItem>& t);
};

}  // namespace game
