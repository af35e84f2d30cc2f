// NPCs perceive the player by zones, view cone, hearing and line of sight, and remember and report harm.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/ai/npc/AIScannerZones.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/core/health/DamageTypes.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/game/ai/NpcScene.h"

namespace {

using engine::Vector3;
using game::AIScanner;
using game::AIScannerZone;
using game::DamageTypes;

// The zones are a member of the fixture and the scanner gets a pointer to them, so a test can
// change them before or after it calls Watcher.
class PerceptionTest : public aitest::NpcScene {
protected:
    PerceptionTest() {
        // The zones run from near to far. Up to 6 m the player is noticed all round and kept for 6
        // s; up to 40 m he must be in the view cone and is kept for 5 s; up to 80 m he is not
        // newly noticed, but an existing track is kept for 3 s.
        zones.zones = {Zone(6, true, 6, true, false, false), Zone(40, true, 5, false, false, false),
                       Zone(80, false, 3, false, false, false)};
    }

    static AIScannerZone Zone(float maxDistance, bool trackNew, float keep, bool all, bool ray,
                              bool rayTracked) {
        AIScannerZone z;
        z.maxDistance = maxDistance;
        z.trackNew = trackNew;
        z.keepTrackDuration = keep;
        z.use360Angle = all;
        z.useRaycast = ray;
        z.useRaycastTracked = rayTracked;
        return z;
    }

    // An NPC at the origin facing +z whose scanner runs on its own (the brain off), every frame.
    AIScanner* Watcher() {
        npc = SpawnNpc(Police, {0, 0, 0});
        Brain(npc)->SetEnabled(false);
        // Far players would have it despawned.
        npc->GetComponent<game::DestroyGameObject>()->SetEnabled(false);
        auto* scanner = Ai<AIScanner>(npc);
        scanner->zones = &zones;
        // The interval is shorter than the 0.02 s frame used here, so a scan is due in each frame.
        scanner->interval = 0.01f;
        scanner->SetEnabled(true);
        return scanner;
    }
    // Moves the player and runs two frames, so that the scanner has looked at the new position
    // before the caller checks it.
    void PlayerAt(const Vector3& at) {
        player->transform()->SetPosition(at);
        Step(0.02f, 2);
    }

    game::AIScannerZonesScriptableObject zones;
    engine::GameObject* npc = nullptr;
};

TEST_F(PerceptionTest, ZonesAreFoundNearToFar) {
    EXPECT_EQ(zones.GetZone(0), &zones.zones[0]);
    // The maximum distance belongs to its zone: 6 gives the first zone and 6.01 the second. Beyond
    // the last zone there is none, and callers get null.
    EXPECT_EQ(zones.GetZone(6), &zones.zones[0]);
    EXPECT_EQ(zones.GetZone(6.01f), &zones.zones[1]);
    EXPECT_EQ(zones.GetZone(80), &zones.zones[2]);
    EXPECT_EQ(zones.GetZone(80.01f), nullptr);
}

TEST_F(PerceptionTest, TheViewConeAndTheNearZoneDecideWhoIsNoticed) {
    AIScanner* scanner = Watcher();
    PlayerAt({0, 0, -20});  // behind, in a zone with the cone
    EXPECT_FALSE(scanner->HasTrackToPlayer());
    PlayerAt({0, 0, -5});  // behind, but in the all-round zone
    EXPECT_TRUE(scanner->HasTrackToPlayer());
    PlayerAt({0, 0, 60});  // ahead, kept in the far zone though it notices nobody new there
    // 400 frames are 8 s, longer than any keep duration in the table, so the track can last only
    // because the far zone keeps renewing it.
    Step(0.02f, 400);
    EXPECT_TRUE(scanner->HasTrackToPlayer());
    PlayerAt({0, 0, 85});  // beyond every zone the perception runs out
    // Outside all zones nothing renews the track, and 4 s exceed the 3 s that the far zone
    // granted.
    Step(0.02f, 200);
    EXPECT_FALSE(scanner->HasTrackToPlayer());
    PlayerAt({0, 0, 70});  // and the far zone notices nobody new
    EXPECT_FALSE(scanner->HasTrackToPlayer());
    // 5 m aside at 20 m ahead is about 14 degrees off the facing direction.
    PlayerAt({5, 0, 20});  // inside the 30 degree cone
    EXPECT_TRUE(scanner->HasTrackToPlayer());
}

TEST_F(PerceptionTest, ThePlayersNoiseIsHeardInAnyDirectionWithinTheHearingDistance) {
    AIScanner* scanner = Watcher();
    // Without zones, sight can find nobody, which leaves hearing as the only way to get a track.
    zones.zones.clear();
    PlayerAt({0, 0, -25});
    // The noise time is set on the class and not on this scanner: a noise is not addressed to one
    // NPC.
    AIScanner::SetLastNoiseTime(engine::Time::time());
    Step(0.02f, 2);
    EXPECT_FALSE(scanner->HasTrackToPlayer()) << "25 m is out of hearing";
    PlayerAt({0, 0, -20});
    AIScanner::SetLastNoiseTime(engine::Time::time());
    Step(0.02f, 2);
    EXPECT_TRUE(scanner->HasTrackToPlayer());
    // 12 steps of 0.25 s are 3 s: the noise is too old to be heard, but the 4 s of keeping have
    // begun. The 14 steps below bring the total to 6.5 s, past the limit of 2 + 4 = 6 s.
    Step(0.25f, 12);
    EXPECT_TRUE(scanner->HasTrackToPlayer()) << "heard until the noise is 2 s old, then kept 4 s";
    Step(0.25f, 14);
    EXPECT_FALSE(scanner->HasTrackToPlayer());
}

// Early in the game a last noise time of 0 would look less than 2 s old, and a player 3 m away
// would be heard without having made a noise.
TEST_F(PerceptionTest, NoNoiseIsHeardAtTheStartOfAGame) {
    AIScanner* scanner = Watcher();
    zones.zones.clear();
    PlayerAt({0, 0, -3});
    EXPECT_FALSE(scanner->HasTrackToPlayer());
}

TEST_F(PerceptionTest, AWallHidesThePlayerWhenTheZoneWantsALineOfSight) {
    // The zone looks all round, so the view cone plays no part and the line of sight alone
    // decides.
    zones.zones = {Zone(40, true, 5, true, true, true)};
    AIScanner* scanner = Watcher();
    PlayerAt({0, 0, 15});
    EXPECT_TRUE(scanner->HasTrackToPlayer());
    // It starts as true so that the check below proves that Hit wrote to it.
    bool vehicleHit = true;
    EXPECT_TRUE(scanner->Hit(vehicleHit));
    EXPECT_FALSE(vehicleHit);

    // The track is dropped by hand and the wall is up before the next frame, so no scan runs in
    // between. The 6 s below also outlast the zone's 5 s of keeping.
    scanner->SetHasTrackToPlayer(false);
    engine::GameObject* wall = Make("Wall");
    wall->transform()->SetPosition({0, 1.5f, 8});
    // Centred at a height of 1.5 m and 3 m tall, the wall reaches from the ground to 3 m and
    // stands between the NPC at 0 and the player at 15.
    wall->AddComponent<engine::BoxCollider>()->SetSize({6, 3, 0.5f});
    Step(0.02f, 300);
    EXPECT_FALSE(scanner->HasTrackToPlayer());
}

TEST_F(PerceptionTest, HarmIsRememberedAndReportedByKind) {
    engine::GameObject* dog = Make("Dog");
    dog->SetTag(game::Tags::Dog);
    engine::GameObject* stranger = Make("Stranger");
    // The kind of damage decides whether the aggressor matters. Shot and Laser count here from a
    // stranger or from nobody, while Burn counts from the player but not from a stranger, and Bite
    // from a dog but not from a stranger. Crime is the expected rise in criminality, which can be
    // 0 for remembered aggression.
    struct Case {
        int type;
        engine::GameObject* aggressor;
        bool aggression;
        bool shot;
        float crime;
    } cases[] = {
        {DamageTypes::Punch, nullptr, true, false, 5},
        {DamageTypes::Shot, stranger, true, true, 25},
        {DamageTypes::Laser, nullptr, true, true, 25},
        {DamageTypes::Burn, player, true, false, 0},
        {DamageTypes::Burn, stranger, false, false, 0},
        {DamageTypes::Acid, player, true, false, 0},
        {DamageTypes::GlideCrash, nullptr, true, false, 0},
        {DamageTypes::Bite, dog, true, false, 0},
        {DamageTypes::Bite, stranger, false, false, 0},
        {DamageTypes::FiretruckWater, player, false, false, 0},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh NPC, because a tracker remembers earlier harm. Criminality runs
        // on across the cases, so its rise is compared and not its total.
        engine::GameObject* npc = SpawnNpc(Casual, {0, 0, 0});
        Brain(npc)->SetEnabled(false);
        auto* tracker = Ai<game::AggressionTracker>(npc);
        const float before = crime->CriminalityValue();
        npc->GetComponent<game::Health>()->ApplyDamage(1.0f, c.type, c.aggressor);
        EXPECT_EQ(tracker->AttackedRecently(30), c.aggression) << "type " << c.type;
        EXPECT_EQ(tracker->ShotRecently(30), c.shot) << "type " << c.type;
        EXPECT_FLOAT_EQ(crime->CriminalityValue() - before, c.crime) << "type " << c.type;
        engine::Object::Destroy(npc);
        Step();
    }
}

TEST_F(PerceptionTest, OnlyThePlayersCarHittingSomebodyIsACrime) {
    engine::GameObject* car = Make("Car");
    auto* components = car->AddComponent<game::VehicleComponents>();
    engine::GameObject* npcDriver = Make("Driver");
    engine::GameObject* npc = SpawnNpc(Casual, {0, 0, 0});
    Brain(npc)->SetEnabled(false);
    auto* tracker = Ai<game::AggressionTracker>(npc);
    auto* health = npc->GetComponent<game::Health>();

    // The aggressor passed is the car in both halves; who is to blame is found through its driver,
    // the one thing that changes between them.
    components->driver = npcDriver->transform();
    health->ApplyDamage(1.0f, DamageTypes::HitByVehicle, car);
    EXPECT_FALSE(tracker->HitByVehicleRecently(30));
    EXPECT_FLOAT_EQ(crime->CriminalityValue(), 0.0f);

    components->driver = player->transform();
    health->ApplyDamage(1.0f, DamageTypes::HitByVehicle, car);
    EXPECT_TRUE(tracker->HitByVehicleRecently(30));
    EXPECT_FLOAT_EQ(crime->CriminalityValue(), 5.0f);
}

TEST_F(PerceptionTest, KillingAGangMemberIsALesserCrime) {
    for (const auto& [name, weight] : {std::pair{Casual, 110.0f}, std::pair{Gangster, 35.0f}}) {
        // Criminality is cleared for each victim, so the total is the weight of one killing. Kill
        // adds no separate punch on top: 110 and not 115.
        crime->SetCrime(0);
        engine::GameObject* npc = SpawnNpc(name, {0, 0, 0});
        Brain(npc)->SetEnabled(false);
        npc->GetComponent<game::Health>()->Kill(DamageTypes::Punch);
        EXPECT_FLOAT_EQ(crime->CriminalityValue(), weight) << name;
    }
}

TEST_F(PerceptionTest, AggressionCountsStrictlyLessThanItsIntervalBack) {
    engine::GameObject* npc = SpawnNpc(Casual, {0, 0, 0});
    Brain(npc)->SetEnabled(false);
    auto* tracker = Ai<game::AggressionTracker>(npc);
    StepTo(1.0f);
    npc->GetComponent<game::Health>()->ApplyDamage(1.0f, DamageTypes::Punch, player);
    // The punch fell at 1 s. At 30.75 it is 29.75 s old and counts; at 31 it is exactly 30 s old
    // and no longer does. Quarter seconds are exact in floating point, so the limit can be hit
    // precisely.
    StepTo(30.75f);
    EXPECT_TRUE(tracker->PunchedRecently(30));
    StepTo(31.0f);
    EXPECT_FALSE(tracker->PunchedRecently(30));
    tracker->ResetStates();
    // The reset value is -1 and not 0, which could be a real time early in the game.
    EXPECT_EQ(tracker->lastPunchTime, -1.0f);
}

TEST_F(PerceptionTest, ADestroyedTrackerReportsNothingMore) {
    engine::GameObject* npc = SpawnNpc(Casual, {0, 0, 0});
    Brain(npc)->SetEnabled(false);
    // The tracker is gone before the next line runs, while Health stays and still takes the damage
    // and the death. No crime may come of either, since the tracker is what reports it.
    engine::Object::DestroyImmediate(Ai<game::AggressionTracker>(npc));
    auto* health = npc->GetComponent<game::Health>();
    health->ApplyDamage(1.0f, DamageTypes::Shot, player);
    health->Kill(DamageTypes::Shot);
    EXPECT_FLOAT_EQ(crime->CriminalityValue(), 0.0f);
}

}  // namespace
