// HitResolver: the scene service that picks a struck character's reaction movement from the strike's
// height and power and the side the aggressor stands on, out of the 18 basic reactions of the fight
// catalogue; it also finds the victims' grab movements.
#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/player/melee/FightMovementDefinitions.h"

namespace game {

enum class BasicHitSide { Front = 0, Back = 1, Left = 2, Right = 3 };

class HitResolver : public engine::MonoBehaviour {
public:
    engine::Ref<FightMovementDefinitions> definitions;

    void Awake() override;

    // The reaction of the victim to the strike; null where the table has no reaction.
    FightMovementDefinition* ResolveHit(const FightHitDefinition& hit, const engine::Transform* aggressor,
                                        const engine::Transform* victim);
    // The first grab movement of the victims with the tid, null when none.
    FightMovementDefinition* ResolveCustomMovementDefinition(const std::string& tid);
    // Fills the table of basic reactions from the catalogue (once).
    void Init();

    // The aggressor's direction seen from the victim, clockwise from its front, 0 to 360 degrees, with the
    // strike's offset added.
    static float HitAngle(const engine::Transform* aggressor, const engine::Transform* victim,
                          float yAngleOffset);
    static BasicHitSide Side(FightHitHeight height, FightHitPower power, float angle);

    static void Describe(engine::TypeBuilder<HitResolver>& t);

private:
    // [height][power][side]
    using Table = std::array<std::array<std::array<FightMovementDefinition*, 4>, 3>, 2>;

    // Runtime state
    Table basicHits{};
    bool initialized = false;
};

}  // namespace game
