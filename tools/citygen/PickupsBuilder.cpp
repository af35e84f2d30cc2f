/*
 * Plans where things to pick up lie, then turns the plan into scene objects. PlanSpots and
 * PlanCoins only compute positions and kinds from the city plan and a random generator; Build then
 * makes one object for each entry. Spots get a PickupSpot that carries the kind, value and gun,
 * while coins are copied from a template into a holder that remembers whether the coin was found.
 * Both plans draw from the same generator, spots first, so their order is part of the resulting
 * layout.
 */
#include "tools/citygen/PickupsBuilder.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/data/ContentLibrary.h"
#include "engine/math/RandomGenerator.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/collectables/CollectableArmorFactory.h"
#include "game/core/collectables/CollectableMoneyFactory.h"
#include "game/core/collectables/HealBoxFactory.h"
#include "game/core/quality/hideDistance.h"
#include "game/core/services/Layers.h"
#include "game/core/world/TriggerEnterEvent.h"
#include "game/core/world/saveHidingScript.h"
#include "game/gameplay/goals/QuestsManager.h"
#include "game/gameplay/pickups/PickupSpot.h"
#include "tools/citygen/SceneParts.h"

namespace citygen {
namespace {

using engine::GameObject;
using engine::RandomGenerator;
using engine::Vector3;
using game::GunType;
using game::PickupKind;

// One planned pick-up. The value is filled in for money and the gun type for GunLoad; other kinds
// keep the defaults, which carry no meaning for them.
struct Spot {
    PickupKind kind;
    Vector3 position;
    int value = 0;
    GunType gunType = GunType::Pistol;
};

// The guns whose ammunition lies about (the first time it also gives the gun).
constexpr GunType kGuns[] = {GunType::Pistol,  GunType::Revolver, GunType::Cq16,    GunType::Qk47,
                             GunType::Carbine, GunType::Shotgun,  GunType::Minigun, GunType::Rpg};

// Crates of throwables, counted into the player's stock.
constexpr GunType kThrowables[] = {GunType::Grenade, GunType::Molotov};

// Lists the fixed spots first, every 3 m from 8 to 23 m from the start toward lower z, and then at
// most one random spot for each block. The fixed ones use no random draws, so they depend on the
// start position alone.
std::vector<Spot> PlanSpots(const CityPlan& plan, RandomGenerator& random) {
    std::vector<Spot> spots;
    // Beside the start, south along the park's sidewalk: money, a heal box, a pistol, armor, grenades and
    // sticky rockets.
    const Vector3 start = plan.playerStart.position;
    spots.push_back({PickupKind::Money, start + Vector3(0, 0, -8), 250});
    spots.push_back({PickupKind::HealBox, start + Vector3(0, 0, -11)});
    spots.push_back({PickupKind::GunLoad, start + Vector3(0, 0, -14), 0, GunType::Pistol});
    spots.push_back({PickupKind::Armor, start + Vector3(0, 0, -17)});
    spots.push_back({PickupKind::GunLoad, start + Vector3(0, 0, -20), 0, GunType::Grenade});
    spots.push_back({PickupKind::GunLoad, start + Vector3(0, 0, -23), 0, GunType::StickyRocket});
    // About two blocks in three have one on a sidewalk.
    for (const CityPlan::Block& block : plan.blocks) {
        // The park is tested first, so a park block takes no draw from the generator and does not
        // shift the results of the blocks after it.
        if (block.park || random.Range(0, 3) == 0)
            continue;
        Spot spot{PickupKind::Money, OnSidewalk(block, random.Range(0, 4), random.Range(0.25f, 0.75f))};
        const int roll = random.Range(0, 100);
        // The upper bound of the integer Range is exclusive, so the roll is 0 to 99 and the limits
        // are cumulative: 40% money, 20% heal boxes, 12% armor, 18% gun ammunition and 10%
        // throwables. A roll of 65 passes the first two limits and gives armor. Money comes in
        // steps of 50, from 50 to 200.
        if (roll < 40) {
            spot.value = 50 * random.Range(1, 5);
        } else if (roll < 60) {
            spot.kind = PickupKind::HealBox;
        } else if (roll < 72) {
            spot.kind = PickupKind::Armor;
        } else if (roll < 90) {
            spot.kind = PickupKind::GunLoad;
            spot.gunType = kGuns[random.Range(0, static_cast<int>(std::size(kGuns)))];
        } else {
            spot.kind = PickupKind::GunLoad;
            spot.gunType = kThrowables[random.Range(0, static_cast<int>(std::size(kThrowables)))];
        }
        spots.push_back(spot);
    }
    return spots;
}

// Returns CoinCount positions. With at least eight climbable roofs and a park, that is 8 on roofs,
// 3 in the park and 20 on sidewalks; when roofs or the park are lacking, the sidewalk loop makes
// up the difference. That loop needs at least one block in the plan, and it may also choose the
// park's own sidewalks.
std::vector<Vector3> PlanCoins(const CityPlan& plan, RandomGenerator& random) {
    std::vector<Vector3> coins;
    std::vector<const CityPlan::Building*> roofs;
    const CityPlan::Block* park = nullptr;
    for (const CityPlan::Block& block : plan.blocks) {
        if (block.park)
            park = &block;
        for (const CityPlan::Building& b : block.buildings)
            if (b.climbable)
                roofs.push_back(&b);
    }
    // A few on the roofs that can be climbed, three in the park's clearing, the rest on sidewalks.
    for (int i = 0; i < 8 && !roofs.empty(); ++i) {
        const size_t pick = static_cast<size_t>(random.Range(0, static_cast<int>(roofs.size())));
        coins.push_back(roofs[pick]->center + Vector3(0, roofs[pick]->height, 0));
        // A used roof leaves the list, so no roof gets two coins. The list holds pointers into the
        // plan, and the plan itself stays unchanged.
        roofs.erase(roofs.begin() + static_cast<long>(pick));
    }
    if (park) {
        const Vector3 middle((park->minX + park->maxX) / 2, CityPlan::CurbHeight + 0.02f,
                             (park->minZ + park->maxZ) / 2);
        for (const Vector3 offset : {Vector3(-5, 0, 4), Vector3(5, 0, 4), Vector3(0, 0, -6)})
            coins.push_back(middle + offset);
    }
    while (static_cast<int>(coins.size()) < PickupsBuilder::CoinCount) {
        const CityPlan::Block& block =
            plan.blocks[static_cast<size_t>(random.Range(0, static_cast<int>(plan.blocks.size())))];
        coins.push_back(OnSidewalk(block, random.Range(0, 4), random.Range(0.1f, 0.9f)));
    }
    return coins;
}

}  // namespace

// Only one of x and z is used, depending on the side: along a block from minX 0 to maxX 80,
// `along` 0.25 on side 0 gives x = 20, half a sidewalk's width in from maxZ. Any side other than
// 0, 1 or 2 is taken as west. ParkingBuilder numbers its sides differently (0 is west there), so
// side numbers can't be shared between the two.
Vector3 OnSidewalk(const CityPlan::Block& block, int side, float along) {
    const float in = CityPlan::SidewalkWidth / 2;
    const float x = block.minX + (block.maxX - block.minX) * along;
    const float z = block.minZ + (block.maxZ - block.minZ) * along;
    switch (side) {
        case 0:
            return {x, CityPlan::CurbHeight, block.maxZ - in};
        case 1:
            return {block.maxX - in, CityPlan::CurbHeight, z};
        case 2:
            return {x, CityPlan::CurbHeight, block.minZ + in};
        default:
            return {block.minX + in, CityPlan::CurbHeight, z};
    }
}

GameObject* PickupsBuilder::Build(game::QuestsManager* goals) {
    GameObject* root = GameObject::Create("Pickups");
    // What the dead drop, and what the spots ask for.
    root->AddComponent<game::CollectableMoneyFactory>()->moneyPrefab = library_.LoadTemplate("Pickups/Money");
    root->AddComponent<game::HealBoxFactory>()->healBoxPrefab = library_.LoadTemplate("Pickups/HealBox");
    root->AddComponent<game::CollectableArmorFactory>()->armorPrefab = library_.LoadTemplate("Pickups/Armor");

    // One generator serves both plans. Adding or removing a draw in PlanSpots therefore moves the
    // coins as well, not just the spots.
    RandomGenerator random(plan_.seed * 7919 + 17);
    GameObject* spots = MakeChild("Spots", root);
    int i = 0;
    for (const Spot& s : PlanSpots(plan_, random)) {
        GameObject* o = MakeChild("Pickup " + std::to_string(i++), spots);
        o->transform()->SetPosition(s.position);
        auto* spot = o->AddComponent<game::PickupSpot>();
        spot->kind = s.kind;
        spot->value = s.value;
        spot->gunType = s.gunType;
        // After the spot, so that it finds the pick-up the spot makes.
        o->AddComponent<game::hideDistance>();
    }

    const GameObject* coinTemplate = library_.LoadTemplate("Pickups/Coin");
    GameObject* coins = MakeChild("Coins", root);
    i = 0;
    for (const Vector3& position : PlanCoins(plan_, random)) {
        GameObject* holder = MakeChild("Coin " + std::to_string(i), coins);
        holder->transform()->SetPosition(position);
        holder->AddComponent<game::hideDistance>();
        // A coin found stays found: the holder's own trigger, as big as the coin's, marks it in the
        // preferences, and the next load leaves the holder out (the culling would show a hidden coin again).
        holder->SetLayer(game::Layers::IgnoreRaycast);
        auto* touch = holder->AddComponent<engine::SphereCollider>();
        touch->SetIsTrigger(true);
        // Centre 0.8 and radius 0.7 make the trigger reach from 0.1 to 1.5 above the holder's
        // origin.
        touch->SetCenter({0, 0.8f, 0});
        touch->SetRadius(0.7f);
        // The key is the coin's place in the PlanCoins list: roofs, then park, then sidewalks.
        // Reordering that list or changing the draws makes a saved key stand for a coin in another
        // place. The counter moves on here, before the template check, so keys stay unique even
        // without a template.
        holder->AddComponent<game::saveHidingScript>()->Nazev = "coinFound" + std::to_string(i++);
        if (!coinTemplate)
            continue;
        GameObject* coin = engine::Instantiate(coinTemplate, holder->transform());
        coin->transform()->SetLocalPosition(Vector3::zero);
        // The coin reports to the goals only if it has a TriggerEnterEvent and a manager was
        // passed; otherwise it is still placed, without the call. The method is named by a string,
        // so its spelling has to match the name the manager answers to.
        if (auto* counter = coin->GetComponent<game::TriggerEnterEvent>(); counter && goals) {
            engine::PersistentCall call;
            call.target = goals;
            call.method = "ProccessCoin";
            counter->onEnter.persistentCalls.push_back(call);
        }
    }
    return root;
}

}  // namespace citygen
