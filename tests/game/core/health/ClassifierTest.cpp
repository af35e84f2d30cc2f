/*
 * Checks how a collider, game object or collision is resolved to the entity it belongs to, and how
 * a search finds a free spot for a sphere. Resolution goes by tags: a tagged child collider leads
 * up to the tagged root above it, and a mask, an ordered list of entity kinds, decides which kinds
 * are tried. An optional used set carries state between calls so that one entity is not handled
 * twice. The free spot tests share no fixture state with the classifier and work on real colliders
 * in the scene.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsModule.h"
#include "game/core/health/WhoIs.h"
#include "game/core/health/WhoIsInitializer.h"
#include "game/core/services/PhysicsUtils.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using game::WhoIs;

namespace coretest {

class ClassifierTest : public GameTest {
protected:
    ClassifierTest() { Make("init")->AddComponent<game::WhoIsInitializer>(); }

    GameObject* Tagged(const std::string& name, const std::string& tag, GameObject* parent = nullptr) {
        GameObject* o = Make(name, parent);
        o->SetTag(tag);
        return o;
    }
    static Collider* WithCollider(GameObject* o) { return o->AddComponent<BoxCollider>(); }

    // Member initialisers run before the constructor body, so both references are bound before the
    // WhoIsInitializer is added. They stay good only while the entities and masks keep their
    // addresses.
    const game::WhoIsEntities& e = WhoIs::Entities();
    const game::WhoIsMasks& masks = WhoIs::Masks();
};

TEST_F(ClassifierTest, StreetVehicleResolvesThroughItsChildColliders) {
    GameObject* bicycle = Tagged("Bicycle", game::Tags::Bicycle);
    // The untagged "Body" stands between the collider and the bicycle, so the lookup has to climb
    // past parents that do not match.
    Collider* frame = WithCollider(Tagged("Frame", game::Tags::BicycleCollider, Make("Body", bicycle)));
    Collider* onRoot = WithCollider(bicycle);

    game::WhoIsResult r = WhoIs::Resolve(frame, masks.AllStreetVehicles());
    EXPECT_EQ(r.gameObject.get(), bicycle);
    EXPECT_TRUE(r.Compare(e.Bicycle));
    EXPECT_TRUE(r.Compare(masks.AllVehicles()));
    EXPECT_FALSE(r.Compare(e.Player));
    // A collider on the bicycle's root does not count for that kind.
    EXPECT_TRUE(WhoIs::Resolve(onRoot, masks.AllStreetVehicles()).IsEmpty());
    // A child collider without its root tag above it resolves to nothing.
    EXPECT_TRUE(
        WhoIs::Resolve(WithCollider(Tagged("Loose", game::Tags::VehicleCollider)), e.Vehicle).IsEmpty());
}

TEST_F(ClassifierTest, UsedSetTreatsEachEntityOnce) {
    GameObject* car = Tagged("Car", game::Tags::Vehicle);
    Collider* door = WithCollider(Tagged("Door", game::Tags::VehicleCollider, car));
    Collider* hood = WithCollider(Tagged("Hood", game::Tags::VehicleCollider, car));
    WhoIs::UsedSet used;
    // This first lookup puts the car into the used set. The hood below leads to the same car and
    // is therefore skipped.
    EXPECT_EQ(WhoIs::Resolve(door, e.Vehicle, &used).gameObject.get(), car);
    game::WhoIsResult second = WhoIs::Resolve(hood, e.Vehicle, &used);
    EXPECT_TRUE(second.skipped);
    EXPECT_TRUE(second.IsEmpty());
    // A skipped result holds no object but still carries the kind, so IsEmpty alone does not mean
    // that nothing matched.
    EXPECT_TRUE(second.Compare(e.Vehicle));
    // Through this mask the same used car gives a plain empty result with skipped left false.
    // Callers cannot count on skipped here to tell a used entity from no match.
    game::WhoIsResult viaMask = WhoIs::Resolve(hood, masks.BulletImpactResolving(), &used);
    EXPECT_TRUE(viaMask.IsEmpty());
    EXPECT_FALSE(viaMask.skipped);
    // Lookups by game object share the same set as lookups by collider.
    EXPECT_TRUE(WhoIs::ResolveGameObject(car, masks.AllVehicles(), &used).skipped);
}

TEST_F(ClassifierTest, MaskOrderDecidesWhatARagdollPartIs) {
    GameObject* enemy = Tagged("Enemy", game::Tags::Enemy);
    Collider* forearm = WithCollider(Tagged("Forearm", game::Tags::RagdollPart, Make("Arm", enemy)));
    Collider* player = WithCollider(Tagged("Player", game::Tags::Player));

    // One collider gives two answers: the bullet mask stops at the forearm itself as a ragdoll
    // part, while the water mask climbs to the enemy that owns it. Reordering a mask can therefore
    // change what gets hit.
    game::WhoIsResult bullet = WhoIs::Resolve(forearm, masks.BulletImpactResolving());
    EXPECT_EQ(bullet.gameObject.get(), forearm->gameObject());
    EXPECT_TRUE(bullet.Compare(e.RagdollPart));
    game::WhoIsResult water = WhoIs::Resolve(forearm, masks.FiretruckWater());
    EXPECT_EQ(water.gameObject.get(), enemy);
    EXPECT_TRUE(water.Compare(e.RagdollableEnemy));
    EXPECT_TRUE(WhoIs::Resolve(player, masks.BulletImpactResolving()).Compare(e.Player));
    EXPECT_TRUE(WhoIs::Compare(forearm, masks.PullableByRope()));
    EXPECT_FALSE(WhoIs::Compare(forearm, masks.AllVehicles()));
}

TEST_F(ClassifierTest, ObjectsAndCollisionsResolveByTheRootTagOnly) {
    GameObject* enemy = Tagged("Enemy", game::Tags::Enemy);
    GameObject* part = Tagged("Part", game::Tags::RagdollPart, enemy);
    EXPECT_TRUE(WhoIs::ResolveGameObject(enemy, masks.AllRagdollableHumans()).Compare(e.RagdollableEnemy));
    // A lookup by object does not climb: the part's own tag is compared, so the enemy above it is
    // not found, although the same mask finds it from a part's collider.
    EXPECT_TRUE(WhoIs::ResolveGameObject(part, masks.FiretruckWater()).IsEmpty());
    EXPECT_TRUE(WhoIs::CompareGameObject(enemy, e.Enemy));
    EXPECT_TRUE(WhoIs::ResolveGameObject(nullptr, e.Enemy).IsEmpty());

    Collision hit(enemy->AddComponent<SphereCollider>(), {}, Vector3::zero, Vector3::zero);
    EXPECT_EQ(WhoIs::ResolveCollision(hit, masks.AllHumans()).gameObject.get(), enemy);
}

TEST_F(ClassifierTest, MasksAndMerging) {
    EXPECT_EQ(masks.MolotovExplosion(), masks.FiretruckWater());
    EXPECT_EQ(masks.BulletImpactResolving().size(), 10u);
    const game::WhoIsMask a{e.Player, e.Dog}, b{e.Dog};
    // Merging joins the masks in order and keeps duplicates, so Dog appears twice. The order
    // matters because it decides which kind wins.
    EXPECT_EQ(game::WhoIsMasks::MergeMasks({a, b}), (game::WhoIsMask{e.Player, e.Dog, e.Dog}));
}

using PhysicsUtilsTest = GameTest;

TEST_F(PhysicsUtilsTest, FreeSpotSearch) {
    const Vector3 pivot{0, 0, 0};
    // The arguments after the direction are the sphere radius 0.5, the start distance 3, the
    // maximum 10, the angle step 30 degrees and the layer mask. With nothing in the way the first
    // candidate, 3 m forward, is taken.
    EXPECT_EQ(game::PhysicsUtils::GetValidSpherePosition(pivot, Vector3::forward, 0.5f, 3, 10, 30, ~0),
              Vector3(0, 0, 3));
    // Startdistance above the maximum: the pivot at once, nothing tested.
    std::vector<Vector3> checked;
    EXPECT_EQ(
        game::PhysicsUtils::GetValidSpherePosition(pivot, Vector3::forward, 0.5f, 12, 10, 30, ~0, &checked),
        pivot);
    EXPECT_TRUE(checked.empty());

    // A ring blocks every point at distance 3; the search goes around, then one metre out.
    GameObject* block = Make("block");
    // A probe of radius 0.5 at 3 m spans 2.5 to 3.5 m and touches this sphere; at 4 m it starts at
    // 3.5 m and clears it by 0.1 m.
    block->AddComponent<SphereCollider>()->SetRadius(3.4f);
    EXPECT_FALSE(game::PhysicsUtils::IsValidPosition({0, 0, 3}, 0.5f, ~0));
    // An angle step of 90 degrees gives four candidates per ring, which keeps the count below easy
    // to follow.
    const Vector3 found =
        game::PhysicsUtils::GetValidSpherePosition(pivot, Vector3::forward, 0.5f, 3, 10, 90, ~0, &checked);
    EXPECT_EQ(checked.size(), 5u);  // four around at 3 m, then the first at 4 m
    EXPECT_EQ(found, Vector3(0, 0, 4));
    EXPECT_EQ(game::PhysicsUtils::GetNumberOfObjectsInRadius({0, 0, 0}, 1, ~0), 1);

    // The block now covers every distance up to the maximum of 10. The search falls back to the
    // pivot, which is itself blocked, so getting the pivot back does not mean that the place is
    // free.
    block->GetComponent<SphereCollider>()->SetRadius(50);
    EXPECT_EQ(game::PhysicsUtils::GetValidSpherePosition(pivot, Vector3::forward, 0.5f, 3, 10, 30, ~0),
              pivot);

    // Triggers never count.
    block->GetComponent<SphereCollider>()->SetIsTrigger(true);
    EXPECT_TRUE(game::PhysicsUtils::IsValidPosition({0, 0, 3}, 0.5f, ~0));
}

}  // namespace coretest
