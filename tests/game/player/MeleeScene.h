// The player's test scene with what melee needs: the hit resolver over the game's fight catalogue,
// pedestrians that can be set up before they wake, and the player's fighter limited to chosen movements.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/math/Random.h"
#include "game/core/health/Health.h"
#include "game/player/melee/AdvancedFightController.h"
#include "game/player/melee/FightMovementDefinitions.h"
#include "game/player/melee/HitHandler.h"
#include "game/player/melee/HitResolver.h"
#include "game/player/motor/CharacterControl.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "tests/game/player/PlayerScene.h"

namespace playertest {

class MeleeScene : public PlayerScene {
protected:
    MeleeScene() {
        engine::Random::InitState(7);
        catalogue =
            engine::Resources::Load<game::FightMovementDefinitions>(test_support::Characters::FightMovements);
        auto* resolverObject = Make("HitResolver");
        resolverObject->SetActive(false);
        resolver = resolverObject->AddComponent<game::HitResolver>();
        resolver->definitions = catalogue;
        resolverObject->SetActive(true);
    }

    // A pedestrian at the pose; setup runs on it before it wakes.
    engine::GameObject* Pedestrian(const engine::Vector3& at, float yaw = 0.0f,
                                   const std::function<void(engine::GameObject*)>& setup = {}) {
        engine::GameObject* holder = Make("Holder");
        holder->SetActive(false);
        engine::GameObject* npc =
            engine::Instantiate(test_support::Characters::Pedestrian(), at,
                                engine::Quaternion::Euler(0, yaw, 0), holder->transform());
        if (setup)
            setup(npc);
        npc->transform()->SetParent(nullptr);
        return npc;
    }

    // The player at the origin facing +z, fighting only with the movements named.
    engine::GameObject* Fighter(const std::vector<std::string>& tids, int debugIndex = -1) {
        for (engine::GameObject* t : test_support::Characters::PlayerCharacters()) {
            auto* fighter = t->GetComponent<game::AdvancedFightController>();
            fighter->movementTids = tids;
            fighter->debugIndex = debugIndex;
        }
        engine::GameObject* player = CreatePlayer();
        fight = player->GetComponent<game::AdvancedFightController>();
        return player;
    }

    // Frames of 20 ms until the condition holds or the time runs out; whether it held.
    bool StepUntil(const std::function<bool()>& condition, float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.02f) {
            if (condition())
                return true;
            Step(0.02f);
        }
        return condition();
    }

    static float Lost(game::Health* health) { return health->maxHealth - health->GetCurrentHealthNumeric(); }
    static std::string ReactionTid(game::HitHandler* handler) {
        const game::FightMovementDefinition* d = handler->MovementHandler()->Definition();
        return d ? d->tid : "";
    }

    game::FightMovementDefinitions* catalogue = nullptr;
    game::HitResolver* resolver = nullptr;
    game::AdvancedFightController* fight = nullptr;
};

}  // namespace playertest
