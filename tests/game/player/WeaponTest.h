// A fixture for the guns: the game's types registered, the scene's pool, and helpers that make launchers,
// targets with health and walls.
#pragma once

#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "game/GameTypes.h"
#include "game/ai/pools/SmartPooler.h"
#include "game/core/health/Health.h"
#include "game/player/weapons/WeaponLauncher.h"
#include "tests/game/core/GameTest.h"

namespace weapontest {

class WeaponTest : public coretest::GameTest {
protected:
    static void SetUpTestSuite() { game::RegisterTypes(); }

    WeaponTest() { pool = Make("Pool")->AddComponent<game::SmartPooler>(); }

    // A launcher at the position facing +z, firing the content's bullet.
    game::WeaponLauncher* MakeLauncher(const engine::Vector3& position = {0, 1, 0},
                                       const std::string& bullet = "Weapons/Bullets/Bullet") {
        engine::GameObject* gun = Make("Gun");
        gun->transform()->SetPosition(position);
        auto* launcher = gun->AddComponent<game::WeaponLauncher>();
        launcher->Missile = engine::Resources::Load<engine::GameObject>(bullet);
        launcher->OnActive = true;
        return launcher;
    }

    // A box with the tag and health at the position.
    game::Health* MakeTarget(const engine::Vector3& position, const std::string& tag = game::Tags::Enemy) {
        engine::GameObject* target = Make("Target");
        target->SetTag(tag);
        target->transform()->SetPosition(position);
        target->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 1});
        return target->AddComponent<game::Health>();
    }

    engine::GameObject* MakeWall(const engine::Vector3& position) {
        engine::GameObject* wall = Make("Wall");
        wall->transform()->SetPosition(position);
        wall->AddComponent<engine::BoxCollider>()->SetSize({10, 10, 1});
        return wall;
    }

    game::SmartPooler* pool;
};

}  // namespace weapontest
