// ShopsBuilder: the shops in the generated city. The gun shop stands on the park's sidewalk ahead of the
// player's start: its trigger zone, the carousel of articles (guns, ammunition, the armor, grenade packs)
// with their looks, wired to the HUD's gun shop panel; the clothes shop's zone and dress stand beside it;
// and money lying on the way there.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "tools/citygen/CityLooks.h"
#include "tools/citygen/CityPlan.h"

namespace engine {
class ContentLibrary;
class GameObject;
class Material;
}  // namespace engine

namespace game {
class ClothesPanel;
class ExitShoppingButton;
class GunSliderControl;
class AbstractShopItemView;
class SlideGunShopButton;
}  // namespace game

namespace citygen {

// The shop panels' parts that the world's shops connect to (made by the HUD).
struct GunShopHud {
    game::AbstractShopItemView* view = nullptr;
    game::SlideGunShopButton* left = nullptr;
    game::SlideGunShopButton* right = nullptr;
    game::ExitShoppingButton* exit = nullptr;
    game::ClothesPanel* clothesPanel = nullptr;
};

class ShopsBuilder {
public:
    ShopsBuilder(const CityPlan& plan, engine::ContentLibrary& library, CityLooks& looks)
        : plan_(plan), library_(library), looks_(looks) {}

    std::vector<engine::GameObject*> Build(const GunShopHud& hud, const GunShopHud& skateHud);

    // The gun shop's articles in a row under `parent` on the carousel it returns, shown on the panel's view.
    static game::GunSliderControl* MakeGunShopRow(engine::GameObject* parent, const GunShopHud& hud,
                                                  engine::ContentLibrary& library, CityLooks& looks);

    // Where the gun shop's zone stands.
    static engine::Vector3 GunShopPosition(const CityPlan& plan);
    // The clothes shop's zone: 8 m behind the player's start on the same sidewalk.
    static engine::Vector3 ClothesShopPosition(const CityPlan& plan);
    // The skate shop's zone: 16 m behind the start.
    static engine::Vector3 SkateShopPosition(const CityPlan& plan);

private:
    engine::GameObject* MakeGunShop(const GunShopHud& hud);
    engine::GameObject* MakeClothesShop(const GunShopHud& hud);
    engine::GameObject* MakeSkateShop(const GunShopHud& hud);
    engine::GameObject* MakeMoney();
    engine::GameObject* Painted(const std::string& name, engine::GameObject* parent, const char* shape,
                                const engine::Vector3& at, const engine::Vector3& scale,
                                const char* material) {
        return Painted(library_, looks_, name, parent, shape, at, scale, material);
    }
    static engine::GameObject* Painted(engine::ContentLibrary& library, CityLooks& looks,
                                       const std::string& name, engine::GameObject* parent, const char* shape,
                                       const engine::Vector3& at, const engine::Vector3& scale,
                                       const char* material);

    const CityPlan& plan_;
    engine::ContentLibrary& library_;
    CityLooks& looks_;
};

}  // namespace citygen
