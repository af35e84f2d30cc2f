/*
 * Builds the street NPC templates from a small table: each row yields a body with its outfit and
 * guns, a navigation agent, and a child object that carries the AI. Build walks the table,
 * BuildNpc assembles one row, and CharacterBuilder supplies the body and asset library and keeps
 * the result. The differences between kinds come from the row alone, so a new variation normally
 * starts there. A content library must be current before Build runs, because the yell clips are
 * loaded through it.
 */
#include "tools/citygen/NpcBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/data/ContentLibrary.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/modules/BurningAIModule.h"
#include "game/ai/modules/FightAIModule.h"
#include "game/ai/modules/FleeAIModule.h"
#include "game/ai/modules/PoliceAIModule.h"
#include "game/ai/modules/RescuerAIModule.h"
#include "game/ai/modules/ShotAIModule.h"
#include "game/ai/modules/StreetVehicleAIModule.h"
#include "game/ai/modules/TaxiStopperAIModule.h"
#include "game/ai/npc/AIScanner.h"
#include "game/ai/npc/AIScannerZones.h"
#include "game/ai/npc/AITransitions.h"
#include "game/ai/npc/AggressionTracker.h"
#include "game/ai/npc/BlockRotationManager.h"
#include "game/ai/npc/FreeWalkAIModule.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/core/settings/AudioClipsScriptableObject.h"
#include "game/vehicles/hub/VehicleHandleSensor.h"
#include "tools/citygen/CharacterBuilder.h"

namespace citygen {

using engine::GameObject;

void NpcBuilder::Build() {
    using T = game::AITemperament;
    // Temperament travels as a plain int and is cast back to the enum in BuildNpc, so a row should
    // hold only AITemperament values.
    const Kind kinds[] = {
        {Casual, "Pedestrian", static_cast<int>(T::Fearful), true, false, Duty::None, {}},
        {Gangster, "Gang", static_cast<int>(T::Brave), false, true, Duty::None, {"Pistol", "Qk47"}},
        {Police, "Police", static_cast<int>(T::Policeman), false, false, Duty::Police, {"Pistol"}},
        {Paramedic, "Paramedic", static_cast<int>(T::Fearful), false, false, Duty::Rescue, {}},
    };
    // The template is kept under the full name, prefix included, while the object itself gets the
    // shortened one.
    for (const Kind& kind : kinds)
        characters_.Keep(kind.name, BuildNpc(kind));
}

GameObject* NpcBuilder::BuildNpc(const Kind& kind) {
    // Cuts by length without checking the text: "Characters/" is 11 characters, so "Characters/X"
    // becomes "X". A name shorter than 11 characters makes substr throw std::out_of_range.
    const std::string name = std::string(kind.name).substr(std::string("Characters/").size());
    GameObject* root = characters_.BuildNpcBody(name, kind.outfit);
    if (!kind.guns.empty())
        characters_.AttachGuns(root, kind.guns);
    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    agent->radius = 0.3f;
    agent->height = 1.8f;
    agent->stoppingDistance = 0.5f;
    agent->acceleration = 8.0f;
    root->AddComponent<game::VehicleHandleSensor>();
    root->AddComponent<game::DestroyGameObject>()->human = true;

    GameObject* ai = GameObject::Create("AI", root->scene());
    ai->transform()->SetParent(root->transform(), false);
    // The layer is copied once, so the root must already have its final layer here.
    ai->SetLayer(root->layer());
    ai->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    ai->AddComponent<game::NavmeshWalker>();
    ai->AddComponent<game::BlockRotationManager>();
    auto* scanner = ai->AddComponent<game::AIScanner>();
    // The cast gives null when the asset is absent or of another type, and nothing here reports
    // it.
    scanner->zones =
        dynamic_cast<game::AIScannerZonesScriptableObject*>(characters_.Library().LoadAsset(ScannerZones));
    ai->AddComponent<game::AggressionTracker>()->Ganster = kind.gangster;
    // Modules start off: a freshly spawned NPC stands until an event switches free walk on.
    auto off = [](engine::Behaviour* module) { module->SetEnabled(false); };
    off(ai->AddComponent<game::FreeWalkAIModule>());
    off(ai->AddComponent<game::FleeAIModule>());
    auto* fight = ai->AddComponent<game::FightAIModule>();
    // Only the gangster flag raises the level, so police fight at Lame too.
    fight->fightAILevel = kind.gangster ? game::FightAILevel::Gangster : game::FightAILevel::Lame;
    off(fight);
    auto* shot = ai->AddComponent<game::ShotAIModule>();
    // Set for every kind, even those given guns above.
    shot->gunType = game::GunType::Unknown;
    off(shot);
    off(ai->AddComponent<game::BurningAIModule>());
    off(ai->AddComponent<game::TaxiStopperAIModule>());
    off(ai->AddComponent<game::StreetVehicleAIModule>());
    // A row has one duty, so an NPC gets at most one of these two modules, and Duty::None gets
    // neither.
    if (kind.duty == Duty::Police)
        off(ai->AddComponent<game::PoliceAIModule>());
    if (kind.duty == Duty::Rescue)
        off(ai->AddComponent<game::RescuerAIModule>());
    // Unlike the modules above, this one is not switched off here.
    auto* brain = ai->AddComponent<game::AITransitions>();
    brain->temperament = static_cast<game::AITemperament>(kind.temperament);
    brain->civil = kind.civil;
    // What a person hit by the fire truck's water cries out.
    brain->yellClips = dynamic_cast<game::AudioClipsScriptableObject*>(
        engine::ContentLibrary::Current()->LoadAsset("AI/YellClips"));
    return root;
}

}  // namespace citygen
