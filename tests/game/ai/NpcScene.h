// A walker scene with the player made by his creator, the wanted level, the mesh baked over the floor and
// NPC humans copied from the game's NPC templates (content/Templates/Characters), taken out of a holder
// and reset as a pool hands them out.
#pragma once

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/data/ContentLibrary.h"
#include "game/ai/modules/BurningAIModule.h"
#include "game/ai/modules/FightAIModule.h"
#include "game/ai/modules/FleeAIModule.h"
#include "game/ai/modules/PoliceAIModule.h"
#include "game/ai/modules/RescuerAIModule.h"
#include "game/ai/modules/ShotAIModule.h"
#include "game/ai/modules/StreetVehicleAIModule.h"
#include "game/ai/modules/TaxiStopperAIModule.h"
#include "game/ai/npc/AIScanner.h"
#include "game/ai/npc/AITransitions.h"
#include "game/ai/npc/AggressionTracker.h"
#include "game/ai/npc/FreeWalkAIModule.h"
#include "game/core/health/Health.h"
#include "game/core/services/Resetor.h"
#include "game/player/status/CrimeManager.h"
#include "tests/game/ai/WalkerScene.h"

namespace aitest {

class NpcScene : public WalkerScene {
protected:
    static constexpr const char* Casual = "Characters/Casual";
    static constexpr const char* Gangster = "Characters/Gangster";
    static constexpr const char* Police = "Characters/Police";
    static constexpr const char* Paramedic = "Characters/Paramedic";

    NpcScene() {
        runtime.settings().AddTag(game::Tags::Skeleton);
        // The player's noise is one time for every scanner; no earlier run's noise is heard here.
        game::AIScanner::SetLastNoiseTime(-1000.0f);
        BakeFloor();
        services = Make("Services");
        crime = services->AddComponent<game::CrimeManager>();
        // One star above 50: a shot (25) and a punch (5) each stay below it, a kill (110) passes it.
        crime->criminalityTresholds = {50, 150, 300, 500, 800};
        crime->decreaseCriminalitySpeed = 0.0f;
        player = CreatePlayer();
        player->transform()->SetPosition({0, 0, -20});
    }

    // A reset NPC of the template at the point, facing +z.
    engine::GameObject* SpawnNpc(const char* name, const engine::Vector3& at) {
        engine::GameObject* prefab = engine::ContentLibrary::Current()->LoadTemplate(name);
        EXPECT_NE(prefab, nullptr) << name;
        if (!prefab)
            return nullptr;
        engine::GameObject* holder = Make("Holder");
        holder->SetActive(false);
        engine::GameObject* npc =
            engine::Instantiate(prefab, at, engine::Quaternion::identity, holder->transform());
        npc->transform()->SetParent(nullptr);
        npc->GetComponent<game::Resetor>()->ResetStates();
        return npc;
    }

    template <typename T>
    static T* Ai(engine::GameObject* npc) {
        return npc->GetComponentInChildren<T>(true);
    }
    static game::AITransitions* Brain(engine::GameObject* npc) { return Ai<game::AITransitions>(npc); }
    // The behaviour modules switched on, by name ("" for none).
    static std::string Running(engine::GameObject* npc) {
        std::string on;
        auto add = [&](engine::Behaviour* module, const char* name) {
            if (module && module->enabled())
                on += on.empty() ? name : std::string(" ") + name;
        };
        add(Ai<game::FreeWalkAIModule>(npc), "walk");
        add(Ai<game::FleeAIModule>(npc), "flee");
        add(Ai<game::FightAIModule>(npc), "fight");
        add(Ai<game::ShotAIModule>(npc), "shot");
        add(Ai<game::BurningAIModule>(npc), "burning");
        add(Ai<game::PoliceAIModule>(npc), "police");
        add(Ai<game::RescuerAIModule>(npc), "rescue");
        add(Ai<game::TaxiStopperAIModule>(npc), "taxi");
        add(Ai<game::StreetVehicleAIModule>(npc), "street");
        return on;
    }

    engine::GameObject* services;
    game::CrimeManager* crime;
    engine::GameObject* player;
};

}  // namespace aitest
