/*
 * Picks a struck character's reaction by turning the strike into three table indices: its height,
 * its power and the side the aggressor stands on. The side comes from HitAngle, which measures the
 * direction on the horizontal plane, and Side, which cuts the circle into sectors. The table is
 * filled from the catalogue once, by Awake or by the first ResolveHit if that comes earlier, and
 * is only read afterwards. Grab movements bypass the table and are looked up by tid on each call.
 */
#include "game/player/melee/HitResolver.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "game/core/services/Vector3Extensions.h"

namespace game {

namespace {

struct BasicHit {
    FightHitHeight height;
    FightHitPower power;
    BasicHitSide side;
    const char* tid;
};

// Combinations without a row stay null in the table: there is no High Medium reaction, and High
// Stagger has only Front and Back, which is why Side never returns Left or Right for it.
constexpr BasicHit kBasicHits[] = {
    {FightHitHeight::High, FightHitPower::Weak, BasicHitSide::Front, "HitHighFrontWeak"},
    {FightHitHeight::High, FightHitPower::Weak, BasicHitSide::Back, "HitHighBackWeak"},
    {FightHitHeight::High, FightHitPower::Weak, BasicHitSide::Left, "HitHighLeftWeak"},
    {FightHitHeight::High, FightHitPower::Weak, BasicHitSide::Right, "HitHighRightWeak"},
    {FightHitHeight::Mid, FightHitPower::Weak, BasicHitSide::Front, "HitMidFrontWeak"},
    {FightHitHeight::Mid, FightHitPower::Weak, BasicHitSide::Back, "HitMidBackWeak"},
    {FightHitHeight::Mid, FightHitPower::Weak, BasicHitSide::Left, "HitMidLeftWeak"},
    {FightHitHeight::Mid, FightHitPower::Weak, BasicHitSide::Right, "HitMidRightWeak"},
    {FightHitHeight::High, FightHitPower::Stagger, BasicHitSide::Front, "HitHighFrontStagger"},
    {FightHitHeight::High, FightHitPower::Stagger, BasicHitSide::Back, "HitHighBackStagger"},
    {FightHitHeight::Mid, FightHitPower::Stagger, BasicHitSide::Front, "HitMidFrontStagger"},
    {FightHitHeight::Mid, FightHitPower::Stagger, BasicHitSide::Back, "HitMidBackStagger"},
    {FightHitHeight::Mid, FightHitPower::Stagger, BasicHitSide::Left, "HitMidLeftStagger"},
    {FightHitHeight::Mid, FightHitPower::Stagger, BasicHitSide::Right, "HitMidRightStagger"},
    {FightHitHeight::Mid, FightHitPower::Medium, BasicHitSide::Front, "HitMidFrontMedium"},
    {FightHitHeight::Mid, FightHitPower::Medium, BasicHitSide::Back, "HitMidBackMedium"},
    {FightHitHeight::Mid, FightHitPower::Medium, BasicHitSide::Left, "HitMidLeftMedium"},
    {FightHitHeight::Mid, FightHitPower::Medium, BasicHitSide::Right, "HitMidRightMedium"},
};

// Maps a value outside the range to count itself, so the caller needs one comparison. A negative
// value becomes a huge size_t in the cast and is caught too.
size_t Index(auto value, size_t count) {
    const auto i = static_cast<size_t>(value);
    return i < count ? i : count;
}

}  // namespace

void HitResolver::Describe(engine::TypeBuilder<HitResolver>& t) {
    engine::Field(t, "definitions", &HitResolver::definitions);
}

void HitResolver::Awake() {
    if (!initialized)
        Init();
}

void HitResolver::Init() {
    // Set before the catalogue is checked, so a missing catalogue is reported once rather than on
    // every strike; the table then stays all null.
    initialized = true;
    basicHits = {};
    if (!definitions) {
        engine::Debug::LogError("HitResolver has no fight movement definitions.");
        return;
    }
    for (const BasicHit& hit : kBasicHits) {
        FightMovementDefinition* found = FightMovementDefinitions::Find(definitions->hitDefinitions, hit.tid);
        // The null is still stored, so a strike that needs this movement resolves to null, just
        // like a combination without a row.
        if (!found)
            engine::Debug::LogErrorFormat("Hit reaction '{0}' is missing from the fight movements.", hit.tid);
        basicHits[static_cast<size_t>(hit.height)][static_cast<size_t>(hit.power)]
                 [static_cast<size_t>(hit.side)] = found;
    }
}

float HitResolver::HitAngle(const engine::Transform* aggressor, const engine::Transform* victim,
                            float yAngleOffset) {
    const engine::Vector3 forward = Vector3Extensions::RemoveVertical(victim->forward());
    const engine::Vector3 toAggressor =
        Vector3Extensions::RemoveVertical(aggressor->position() - victim->position());
    // The yaw that turns the victim's front onto the aggressor, clockwise seen from above; atan2 keeps a
    // strike from straight behind a clean 180 where a from-to rotation has no unique axis.
    const engine::Vector3 cross = engine::Vector3::Cross(forward, toAggressor);
    // Only the ratio of the two values counts, so neither vector needs normalizing. With the
    // victim facing +z and the aggressor at +x, cross.y is positive and the dot product is 0,
    // which gives 90, the right side; an aggressor at -x gives -90, wrapped to 270.
    float angle = std::atan2(cross.y, engine::Vector3::Dot(forward, toAggressor)) * engine::Mathf::Rad2Deg;
    if (angle < 0.0f)
        angle += 360.0f;
    if (yAngleOffset != 0.0f) {
        // fmod keeps the sign of its input, hence the second wrap: 350 + 20 becomes 10, while 10 -
        // 30 gives -20 and then 340.
        angle = std::fmod(angle + yAngleOffset, 360.0f);
        if (angle < 0.0f)
            angle += 360.0f;
    }
    return angle;
}

BasicHitSide HitResolver::Side(FightHitHeight height, FightHitPower power, float angle) {
    // Two half circles instead of four quarters, as this pair has no side reactions; exactly 90
    // and 270 count as Back.
    if (height == FightHitHeight::High && power == FightHitPower::Stagger)
        return angle >= 90.0f && angle <= 270.0f ? BasicHitSide::Back : BasicHitSide::Front;
    // Front wraps around 0, so it needs an "or". The borders belong to the neighbours: 45 is
    // Right, 135 is Back, and 225 and 315 are Left.
    if (angle < 45.0f || angle > 315.0f)
        return BasicHitSide::Front;
    if (angle < 135.0f)
        return BasicHitSide::Right;
    if (angle < 225.0f)
        return BasicHitSide::Back;
    return BasicHitSide::Left;
}

FightMovementDefinition* HitResolver::ResolveHit(const FightHitDefinition& hit,
                                                 const engine::Transform* aggressor,
                                                 const engine::Transform* victim) {
    if (!initialized)
        Init();
    if (!aggressor || !victim)
        return nullptr;
    const BasicHitSide side = Side(hit.height, hit.power, HitAngle(aggressor, victim, hit.yAngleOffset));
    const size_t h = Index(hit.height, 2);
    const size_t p = Index(hit.power, 3);
    // The limits must match the dimensions of Table. The side needs no check, since Side returns
    // one of its four values.
    if (h >= 2 || p >= 3)
        return nullptr;
    return basicHits[h][p][static_cast<size_t>(side)];
}

FightMovementDefinition* HitResolver::ResolveCustomMovementDefinition(const std::string& tid) {
    return definitions ? FightMovementDefinitions::Find(definitions->customHitDefinitions, tid) : nullptr;
}

}  // namespace game
