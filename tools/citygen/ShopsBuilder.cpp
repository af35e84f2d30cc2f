#include "tools/citygen/ShopsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ContentLibrary.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/collectables/CollectableMoney.h"
#include "game/core/services/Tags.h"
#include "game/core/world/vypinanicoiinu.h"
#include "game/ui/clothes/ClothesPanel.h"
#include "game/ui/clothes/DressStand.h"
#include "game/ui/shops/ClothesShoppingZone.h"
#include "game/ui/shops/ExitShoppingButton.h"
#include "game/ui/shops/FocusedGunShopItem.h"
#include "game/ui/shops/GunShopItem.h"
#include "game/ui/shops/GunShopView.h"
#include "game/ui/shops/GunSliderControl.h"
#include "game/ui/shops/ShoppingZone.h"
#include "game/ui/shops/SkateShopItem.h"
#include "game/ui/shops/SkateShoppingZone.h"
#include "game/ui/shops/SkateSliderControl.h"
#include "game/ui/shops/SlideGunShopButton.h"
#include "game/ui/shops/StickyRocketShopItem.h"
#include "tools/citygen/SceneParts.h"

namespace citygen {

using engine::GameObject;
using engine::Vector3;
using game::GunType;

namespace {

struct Article {
    const char* name;
    GunType type;
    int price;
    int packPrice;  // ammunition or a grenade pack
    int pack;       // rounds or pieces in it
    const char* material;
    Vector3 size;
};

const Article kGunShop[] = {
    {"Pistol", GunType::Pistol, 500, 60, 24, "Gun", {0.25f, 0.18f, 0.05f}},
    {"Revolver", GunType::Revolver, 900, 80, 18, "Gun", {0.3f, 0.18f, 0.05f}},
    {"Shotgun", GunType::Shotgun, 1500, 120, 16, "Gun", {0.7f, 0.12f, 0.06f}},
    {"Qk47", GunType::Qk47, 3000, 200, 60, "Gun", {0.75f, 0.2f, 0.06f}},
    {"Flamethrower", GunType::Flamethrower, 4000, 250, 2, "Gun", {0.65f, 0.22f, 0.12f}},
    {"Armor", GunType::Unknown, 800, 0, 0, "Armor", {0.45f, 0.55f, 0.2f}},
    {"Grenades", GunType::Grenade, 0, 150, 3, "Grenade", {0.15f, 0.15f, 0.15f}},
    {"Molotovs", GunType::Molotov, 0, 120, 3, "Grenade", {0.12f, 0.25f, 0.12f}},
    {"Sticky rockets", GunType::StickyRocket, 0, 300, 5, "Grenade", {0.1f, 0.1f, 0.3f}},
};

}  // namespace

// On the park's sidewalk north of the player's start, the way he faces.
Vector3 ShopsBuilder::GunShopPosition(const CityPlan& plan) {
    return plan.playerStart.position + Vector3(0, 0, 18);
}

std::vector<GameObject*> ShopsBuilder::Build(const GunShopHud& hud, const GunShopHud& skateHud) {
    return {MakeGunShop(hud), MakeClothesShop(hud), MakeSkateShop(skateHud), MakeMoney()};
}

// The boards on sale, by their templates' ids.
struct Board {
    const char* name;
    const char* tid;
    int price;
    const char* material;
};
const Board kSkateShop[] = {
    {"Skateboard", "Skateboard", 150, "Board"},
};

// On the park's sidewalk south of the clothes shop: the zone, a counter with the boards in a row over it,
// and four free spots on the lawn beside it where the bought boards are put down.
GameObject* ShopsBuilder::MakeSkateShop(const GunShopHud& hud) {
    GameObject* root = MakeChild("SkateShop", nullptr);
    root->transform()->SetPosition(SkateShopPosition(plan_));
    // Every transform below the zone is a spot, so the carousel stands beside it.
    GameObject* zone = MakeChild("SkateShopZone", root);
    for (int i = 0; i < 4; ++i) {
        GameObject* spot = MakeChild("Spot " + std::to_string(i), zone);
        spot->transform()->SetLocalPosition({-2.2f, 0.2f, -1.0f + 2.0f * static_cast<float>(i)});
        spot->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
    }
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({3, 2.5f, 3});
    box->SetCenter({0, 1.25f, 0});
    auto* shop = zone->AddComponent<game::SkateShoppingZone>();
    Painted("Counter", root, "Cube", {0, 0.5f, -1.8f}, {2, 1, 0.5f}, "Counter");
    GameObject* carousel = MakeChild("SkateShopCarousel", root);
    carousel->transform()->SetLocalPosition({0, 1.2f, -1.8f});
    auto* slider = carousel->AddComponent<game::SkateSliderControl>();
    slider->cameraOffset = {0, -0.2f, -2.0f};
    slider->itemView = hud.view;
    int i = 0;
    for (const Board& b : kSkateShop) {
        GameObject* article = Painted(b.name, carousel, "Cube", {0.7f * static_cast<float>(i++), 0, 0},
                                      {0.8f, 0.05f, 0.22f}, b.material);
        auto* item = article->AddComponent<game::SkateShopItem>();
        item->itemName = b.name;
        item->itemLabel = b.name;
        item->tid = b.tid;
        item->price = b.price;
        item->abstractShopItemView = hud.view;
        article->AddComponent<game::FocusedGunShopItem>()->focusOffset = {0, 0, -0.3f};
    }
    shop->sliderControl = slider;
    shop->slideGunShopButtonLeft = hud.left;
    shop->slideGunShopButtonRight = hud.right;
    shop->exitShoppingButton = hud.exit;
    return root;
}

Vector3 ShopsBuilder::SkateShopPosition(const CityPlan& plan) {
    return plan.playerStart.position + Vector3(0, 0, -16);
}

// Behind the player's start: the zone and the dress stand, whose camera poses look at the whole body and the
// head from the street side.
GameObject* ShopsBuilder::MakeClothesShop(const GunShopHud& hud) {
    GameObject* zone = MakeChild("ClothesShopZone", nullptr);
    zone->transform()->SetPosition(ClothesShopPosition(plan_));
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({3, 2.5f, 3});
    box->SetCenter({0, 1.25f, 0});
    auto* shop = zone->AddComponent<game::ClothesShoppingZone>();
    shop->clothesPanel = hud.clothesPanel;
    Painted("Mirror", zone, "Cube", {0, 1.2f, 1.6f}, {1.6f, 2.4f, 0.1f}, "Counter");
    GameObject* standObject = MakeChild("DressStand", zone);
    standObject->transform()->SetLocalPosition({0, 0, 0.8f});
    standObject->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
    auto* stand = standObject->AddComponent<game::DressStand>();
    auto pose = [&](const char* name, const Vector3& local, const Vector3& lookAt) {
        GameObject* o = MakeChild(name, zone);
        o->transform()->SetLocalPosition(local);
        o->transform()->LookAt(zone->transform()->TransformPoint(lookAt));
        return o->transform();
    };
    stand->wholeBodyCameraPosition = pose("WholeBody", {0.4f, 1.3f, -2.2f}, {0, 1.0f, 0.8f});
    stand->headCameraPosition = pose("Head", {0.15f, 1.7f, -0.6f}, {0, 1.6f, 0.8f});
    shop->dressStand = stand;
    return zone;
}

Vector3 ShopsBuilder::ClothesShopPosition(const CityPlan& plan) {
    return plan.playerStart.position + Vector3(0, 0, -8);
}

GameObject* ShopsBuilder::Painted(engine::ContentLibrary& library, CityLooks& looks, const std::string& name,
                                  GameObject* parent, const char* shape, const Vector3& at,
                                  const Vector3& scale, const char* material) {
    GameObject* o = MakeChild(name, parent);
    o->transform()->SetLocalPosition(at);
    o->transform()->SetLocalScale(scale);
    o->AddComponent<engine::MeshFilter>()->SetSharedMesh(looks.Shape(shape));
    o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::dynamic_pointer_cast<engine::Material>(
        library.LoadSharedAsset(std::string("Materials/Shops/") + material)));
    return o;
}

// The zone in front of a counter; the articles float in a row over it, the shop's camera looks at the
// focused one from the street side.
GameObject* ShopsBuilder::MakeGunShop(const GunShopHud& hud) {
    GameObject* zone = MakeChild("GunShopZone", nullptr);
    zone->transform()->SetPosition(GunShopPosition(plan_));
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({4, 2.5f, 4});
    box->SetCenter({0, 1.25f, 0});
    auto* shop = zone->AddComponent<game::ShoppingZone>();
    // The counter is drawn only within 50 m of the player.
    zone->AddComponent<game::vypinanicoiinu>()->child =
        Painted("Counter", zone, "Cube", {0, 0.5f, 1.5f}, {4, 1, 0.6f}, "Counter");

    GameObject* carousel = MakeChild("GunShopCarousel", zone);
    carousel->transform()->SetLocalPosition({0, 1.5f, 1.5f});
    game::GunSliderControl* slider = MakeGunShopRow(carousel, hud, library_, looks_);
    shop->sliderControl = slider;
    shop->slideGunShopButtonLeft = hud.left;
    shop->slideGunShopButtonRight = hud.right;
    shop->exitShoppingButton = hud.exit;
    return zone;
}

game::GunSliderControl* ShopsBuilder::MakeGunShopRow(GameObject* carousel, const GunShopHud& hud,
                                                     engine::ContentLibrary& library, CityLooks& looks) {
    auto* slider = carousel->AddComponent<game::GunSliderControl>();
    slider->cameraOffset = {0, -0.2f, 2.2f};
    slider->itemView = hud.view;
    const float spacing = 0.6f;
    const float first = -spacing * (static_cast<float>(std::size(kGunShop)) - 1) / 2;
    int i = 0;
    for (const Article& a : kGunShop) {
        GameObject* stand = MakeChild(std::string(a.name) + " Stand", carousel);
        stand->transform()->SetLocalPosition({first + spacing * static_cast<float>(i++), 0, 0});
        GameObject* article =
            Painted(library, looks, a.name, stand, "Cube", Vector3::zero, a.size, a.material);
        article->AddComponent<game::FocusedGunShopItem>()->focusOffset = {0, 0, 0.4f};
        if (a.type == GunType::StickyRocket) {
            auto* rockets = article->AddComponent<game::StickyRocketShopItem>();
            rockets->itemName = a.name;
            rockets->itemLabel = a.name;
            rockets->count = a.pack;
            rockets->upgradePrices = {a.packPrice};
            rockets->abstractShopItemView = hud.view;
            continue;
        }
        auto* item = article->AddComponent<game::GunShopItem>();
        item->itemName = a.name;
        item->itemLabel = a.name;
        item->gunType = a.type;
        item->isArmor = a.type == GunType::Unknown;
        item->price = a.price;
        item->ammo = a.pack;
        if (a.packPrice > 0)
            item->upgradePrices = {a.packPrice};
        item->abstractShopItemView = hud.view;
    }
    return slider;
}

// Banknotes on the sidewalk between the player's start and the shop, enough for the cheapest gun.
GameObject* ShopsBuilder::MakeMoney() {
    GameObject* root = MakeChild("Money", nullptr);
    const Vector3 start = plan_.playerStart.position;
    const Vector3 shop = GunShopPosition(plan_);
    for (int i = 0; i < 3; ++i) {
        const float t = 0.3f + 0.2f * static_cast<float>(i);
        Vector3 at = start + (shop - start) * t;
        at.y = CityPlan::CurbHeight + 0.6f;
        GameObject* note = MakeChild("Money " + std::to_string(i), root);
        note->transform()->SetPosition(at);
        Painted("Note", note, "Cube", Vector3::zero, {0.5f, 0.05f, 0.3f}, "Money");
        note->SetTag(game::Tags::Money);
        auto* trigger = note->AddComponent<engine::SphereCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetRadius(1.2f);
        auto* money = note->AddComponent<game::CollectableMoney>();
        money->value = 200;
        money->autoDestroyTime = 0;
    }
    return root;
}

}  // namespace citygen
