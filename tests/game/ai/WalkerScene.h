// A player test scene with a baked navigation mesh and NPC humans that carry a walker on their AI object.
#pragma once

#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/ai/npc/RandomPositionFinder.h"
#include "game/player/motor/CharacterControl.h"
#include "tests/game/player/PlayerScene.h"

namespace aitest {

class WalkerScene : public playertest::PlayerScene {
protected:
    static engine::NavMeshBuildSource Floor(float minX, float maxX, float minZ, float maxZ) {
        engine::NavMeshBuildSource s;
        s.shape = engine::NavMeshBuildSourceShape::Box;
        s.transform = engine::Matrix4x4::TRS({(minX + maxX) * 0.5f, -0.5f, (minZ + maxZ) * 0.5f},
                                             engine::Quaternion::identity, engine::Vector3::one);
        s.size = {maxX - minX, 1.0f, maxZ - minZ};
        return s;
    }

    void Bake(const std::vector<engine::NavMeshBuildSource>& sources) {
        engine::NavMeshBuildSettings settings;
        settings.voxelSize = 0.2f;
        settings.tileSize = 32;
        settings.buildThreads = 2;
        ASSERT_NE(engine::NavMeshBuilder::BuildNavMesh(sources, settings), nullptr);
    }

    // The default floor: 60 x 60 metres around the origin.
    void BakeFloor() { Bake({Floor(-30, 30, -30, 30)}); }

    // An NPC human at the point with a navigation agent on its body and a walker on its AI object.
    game::NavmeshWalker* Npc(const engine::Vector3& at) {
        engine::GameObject* holder = Make("Holder");
        holder->SetActive(false);
        engine::GameObject* npc = engine::Instantiate(test_support::Characters::Pedestrian(), at,
                                                      engine::Quaternion::identity, holder->transform());
        auto* agent = npc->AddComponent<engine::NavMeshAgent>();
        agent->radius = 0.3f;
        agent->stoppingDistance = 0.5f;
        engine::GameObject* ai = Make("AI", npc);
        auto* walker = ai->AddComponent<game::NavmeshWalker>();
        npc->transform()->SetParent(nullptr);
        return walker;
    }

    static engine::GameObject* Body(game::NavmeshWalker* walker) { return walker->ComponentsRoot(); }
    static engine::Vector3 Where(game::NavmeshWalker* walker) {
        return Body(walker)->transform()->position();
    }
    static engine::NavMeshAgent* Agent(game::NavmeshWalker* walker) {
        return Body(walker)->GetComponent<engine::NavMeshAgent>();
    }

    // Frames of 20 ms until the condition holds or the time runs out; whether it held.
    template <typename F>
    bool StepUntil(F condition, float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.02f) {
            if (condition())
                return true;
            Step(0.02f);
        }
        return condition();
    }
};

}  // namespace aitest
