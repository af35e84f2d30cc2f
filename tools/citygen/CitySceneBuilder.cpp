#include "tools/citygen/CitySceneBuilder.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/data/ContentLibrary.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ai/enemies/MechAIController.h"
#include "game/ai/enemies/TankAIController.h"
#include "game/ai/pools/SmartPooler.h"
#include "game/ai/spawners/AIVehicleSpawner.h"
#include "game/core/panels/BasicPanel.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/panels/Pauser.h"
#include "game/core/panels/SharedGui.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/Layers.h"
#include "game/core/services/Tags.h"
#include "game/core/settings/ConfigContainer.h"
#include "game/core/settings/PrefabsContainer.h"
#include "game/core/settings/QualitySchemeManager.h"
#include "game/core/startup/SceneLoadManager.h"
#include "game/player/character/PlayerCreator.h"
#include "game/player/melee/AnimationSimulator.h"
#include "game/player/melee/FightMovementDefinitions.h"
#include "game/player/melee/HitResolver.h"
#include "game/player/melee/SimulatedCharacter.h"
#include "game/player/status/CrimeManager.h"
#include "game/player/weapons/CollectableGunLoadFactory.h"
#include "game/player/weapons/VirtualTarget.h"
#include "game/traffic/roads/VehiclesManager.h"
#include "game/traffic/spawning/TrafficManager.h"
#include "game/ui/map/MiniMap.h"
#include "game/ui/shops/ShopSounds.h"
#include "tools/citygen/AirTrafficBuilder.h"
#include "tools/citygen/AirfieldBuilder.h"
#include "tools/citygen/CameraRigBuilder.h"
#include "tools/citygen/CityLooks.h"
#include "tools/citygen/CombatVehiclesBuilder.h"
#include "tools/citygen/DumpstersBuilder.h"
#include "tools/citygen/GaragesBuilder.h"
#include "tools/citygen/GoalsBuilder.h"
#include "tools/citygen/HangarBuilder.h"
#include "tools/citygen/HelicopterCircuitsBuilder.h"
#include "tools/citygen/HudBuilder.h"
#include "tools/citygen/PeopleBuilder.h"
#include "tools/citygen/PickupsBuilder.h"
#include "tools/citygen/QuestDialogsBuilder.h"
#include "tools/citygen/QuestsBuilder.h"
#include "tools/citygen/RoadNetworkBuilder.h"
#include "tools/citygen/SceneParts.h"
#include "tools/citygen/ServicesBuilder.h"
#include "tools/citygen/ShopsBuilder.h"
#include "tools/citygen/SkateparkBuilder.h"
#include "tools/citygen/StandingPeopleBuilder.h"
#include "tools/citygen/StreetLampsBuilder.h"
#include "tools/citygen/StreetVehiclesBuilder.h"
#include "tools/citygen/TaxiSpotsBuilder.h"
#include "tools/citygen/WorldEdgeBuilder.h"
#include "tools/citygen/WorldTanksBuilder.h"

namespace citygen {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

std::vector<GameObject*> CitySceneBuilder::Build() {
    std::vector<GameObject*> roots;
    roots.push_back(MakeLight());
    roots.push_back(MakeCamera());
    roots.push_back(MakeServices());
    roots.push_back(MakeAnimationSimulator());
    GameObject* gui = MakeGui();
    roots.push_back(gui);
    roots.push_back(MakeChild("EventSystem", nullptr));
    roots.back()->AddComponent<engine::EventSystem>();
    roots.push_back(MakeMarker("PlayerInitPosition", game::Tags::PlayerInitPosition, plan_.playerStart));
    // The player, made from the character the save chose, in selector order.
    roots.push_back(MakeChild("PlayerCreator", nullptr));
    auto* creator = roots.back()->AddComponent<game::PlayerCreator>();
    for (GameObject* character : characters_.PlayerCharacters())
        creator->playerPrefabs.emplace_back(character);
    roots.push_back(
        MakeMarker("HospitalSpawnPosition", game::Tags::HospitalSpawnPosition, plan_.hospitalSpawn));
    roots.push_back(MakeMarker("PoliceSpawnPosition", game::Tags::PoliceSpawnPosition, plan_.policeSpawn));
    GameObject* target = MakeChild("VirtualTarget", nullptr);
    target->SetTag(game::Tags::VirtualTarget);
    target->AddComponent<game::VirtualTarget>();
    roots.push_back(target);
    roots.push_back(MakeCity());
    roots.push_back(RoadNetworkBuilder(plan_).Build());
    roots.push_back(parking_.Build());
    roots.push_back(hud_.MakeWorldParts());
    const std::vector<GameObject*> shops =
        ShopsBuilder(plan_, library_, looks_).Build(hud_.gunShopHud(), hud_.skateShopHud());
    for (GameObject* o : shops)
        roots.push_back(o);
    // The quests with their givers and markers, and the ATMs; some quests send the player to a shop or a
    // garage.
    GameObject* garages = GaragesBuilder(plan_, library_, looks_).Build();
    StreetLampsBuilder lamps(plan_, library_);
    GameObject* oldLamps = lamps.BuildOldLamps();
    for (GameObject* o :
         QuestsBuilder(plan_, library_, looks_)
             .Build(gui->GetComponentInChildren<game::MiniMap>(true), shops, garages, oldLamps))
        roots.push_back(o);
    roots.push_back(oldLamps);
    roots.push_back(garages);
    roots.push_back(MakeNavigation());
    roots.push_back(WorldEdgeBuilder(looks_).Build());
    GoalsBuilder goals;
    roots.push_back(goals.Build(gui_, footPanel_));
    roots.push_back(PickupsBuilder(plan_, library_).Build(goals.goals()));
    ServicesBuilder services;
    roots.push_back(services.Build(gui_));
    roots.push_back(services.BuildDogs());
    StandingPeopleBuilder people(plan_, library_);
    roots.push_back(people.Build());
    instances_ = people.Instances();
    StreetVehiclesBuilder streetVehicles(plan_, library_);
    for (GameObject* o : streetVehicles.Build())
        roots.push_back(o);
    roots.push_back(SkateparkBuilder(plan_, library_, looks_).Build());
    for (const auto& [copy, name] : streetVehicles.Instances())
        instances_.emplace_back(copy, name);
    AirfieldBuilder airfield(plan_, library_, looks_);
    const std::vector<GameObject*> airfieldRoots = airfield.Build();
    // The hangar's airplane spawner takes the airfield's airplanes.
    for (GameObject* o : HangarBuilder(plan_, library_, looks_).Build(airfieldRoots))
        roots.push_back(o);
    for (GameObject* o : airfieldRoots)
        if (!o->transform()->parent())
            roots.push_back(o);
    for (const auto& [copy, name] : airfield.Instances())
        instances_.emplace_back(copy, name);
    roots.push_back(AirTrafficBuilder(library_, looks_).Build());
    CombatVehiclesBuilder combat(plan_, library_);
    for (GameObject* vehicle : combat.Build())
        roots.push_back(vehicle);
    for (const auto& [copy, name] : combat.Instances())
        instances_.emplace_back(copy, name);
    for (GameObject* o : WorldTanksBuilder(plan_, library_).Build())
        roots.push_back(o);
    HelicopterCircuitsBuilder circuits(plan_, library_);
    for (GameObject* o : circuits.Build())
        roots.push_back(o);
    for (const auto& [copy, name] : circuits.Instances())
        instances_.emplace_back(copy, name);
    overrides_.insert(overrides_.end(), circuits.Overridden().begin(), circuits.Overridden().end());
    // The pools of the people the spawners bring around the player.
    PeopleBuilder pools(plan_, library_);
    roots.push_back(pools.Build());
    roots.push_back(pools.BuildCarriageways());
    for (const auto& [copy, name] : pools.Instances())
        instances_.emplace_back(copy, name);
    DumpstersBuilder dumpsters(plan_, library_);
    roots.push_back(dumpsters.Build());
    for (GameObject* vehicle : dumpsters.Vehicles())
        roots.push_back(vehicle);
    for (const auto& [copy, name] : dumpsters.Instances())
        instances_.emplace_back(copy, name);
    roots.push_back(TaxiSpotsBuilder(plan_, library_, looks_).Build());
    // The street lamps last, clear of everything else on the sidewalks.
    roots.push_back(lamps.BuildStreetLamps(roots));
    for (const auto& [copy, name] : lamps.Instances())
        instances_.emplace_back(copy, name);
    return roots;
}

std::vector<const engine::Component*> CitySceneBuilder::OverridesOf(const GameObject* copy) const {
    std::vector<const engine::Component*> found;
    for (const auto& [owner, component] : overrides_)
        if (owner == copy)
            found.push_back(component);
    return found;
}

GameObject* CitySceneBuilder::MakeLight() {
    GameObject* o = MakeChild("Directional Light", nullptr);
    o->transform()->SetRotation(engine::Quaternion::Euler(50, -30, 0));
    auto* light = o->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetColor(engine::Color(1.0f, 0.96f, 0.84f, 1.0f));
    light->SetShadows(engine::LightShadows::Soft);
    return o;
}

// The camera rig behind the player's start, looking over the player along the street.
GameObject* CitySceneBuilder::MakeCamera() {
    const Vector3 start = plan_.playerStart.position;
    const Vector3 forward = engine::Quaternion::Euler(0, plan_.playerStart.yaw, 0) * Vector3::forward;
    return BuildCameraRig(start - forward * 6.0f + Vector3(0, 3, 0),
                          start + forward * 10.0f + Vector3(0, 1.5f, 0));
}

GameObject* CitySceneBuilder::MakeServices() {
    GameObject* o = MakeChild("GameServices", nullptr);
    o->AddComponent<game::SaveEntities>();
    // The guns' catalogue, the pool of bullets and effects, and the ammunition drops.
    o->AddComponent<game::PrefabsContainer>()->gunPrefabs =
        dynamic_cast<game::GunPrefabsScriptableObject*>(library_.LoadAsset("Weapons/GunPrefabs"));
    parking_.AddServices(o);
    PeopleBuilder::AddServices(o);
    o->AddComponent<game::SmartPooler>();
    o->AddComponent<game::CollectableGunLoadFactory>();
    auto* config = o->AddComponent<game::ConfigContainer>();
    config->gameConfig =
        dynamic_cast<game::GameConfigScriptableObject*>(library_.LoadAsset("Settings/GameConfig"));
    auto* quality = o->AddComponent<game::QualitySchemeManager>();
    quality->schemes = dynamic_cast<game::QualitySchemes*>(library_.LoadAsset("Settings/QualitySchemes"));
    // The wanted level, with the boss spawners it sends at five stars.
    auto* mechs = o->AddComponent<game::AIMechSpawner>();
    // A walking mech with its minigun, and a jetpack mech that drops from the sky and fires its beam.
    for (const char* name : {"Vehicles/EnemyMech", "Vehicles/EnemyJetpackMech"})
        if (GameObject* mech = library_.LoadTemplate(name))
            mechs->templates.emplace_back(mech->GetComponent<game::MechAIController>());
    auto* tanks = o->AddComponent<game::AITankSpawner>();
    if (GameObject* tank = library_.LoadTemplate("Vehicles/EnemyTank"))
        tanks->templates.emplace_back(tank->GetComponent<game::TankAIController>());
    o->AddComponent<game::CrimeManager>()->criminalityTresholds = {50, 150, 300, 500, 800};
    // The shops' sound box: the wardrobe and the shop articles find it as a service.
    GameObject* shopSounds = MakeChild("ShopSounds", o);
    shopSounds->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    shopSounds->AddComponent<game::ShopSounds>();
    // Traffic: the AI cars' manager and the spawn-position search with its tester.
    o->AddComponent<game::VehiclesManager>();
    o->AddComponent<game::TrafficManager>()->trafficTesterPrefab =
        library_.LoadTemplate("Traffic/TrafficTester");
    o->AddComponent<game::HitResolver>()->definitions =
        dynamic_cast<game::FightMovementDefinitions*>(library_.LoadAsset(CharacterBuilder::FightMovements));
    return o;
}

GameObject* CitySceneBuilder::MakeAnimationSimulator() {
    // The hidden pair that poses melee grabs, and the point between them.
    GameObject* o = MakeChild("AnimationSimulator", nullptr);
    auto* simulator = o->AddComponent<game::AnimationSimulator>();
    auto controller = engine::AnimatorController::LoadResource(library_.root(), "Animators/Human");
    auto simulated = [&](const char* name) {
        GameObject* character = MakeChild(name, o);
        auto* animator = character->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        animator->SetApplyRootMotion(true);
        character->AddComponent<game::SimulatedCharacter>();
        return animator;
    };
    simulator->animator = simulated("SimulatedAttacker");
    simulator->victimAnimator = simulated("SimulatedVictim");
    simulator->cameraAnchor = MakeChild("CameraAnchor", o)->transform();
    return o;
}

GameObject* CitySceneBuilder::MakeGui() {
    GameObject* gui = MakeChild("gui", nullptr);
    gui->SetTag(game::Tags::GUI);
    gui->AddComponent<engine::Canvas>();
    gui->AddComponent<game::SharedGui>();
    auto* panels = gui->AddComponent<game::PanelsManager>();
    panels->roots.emplace_back(gui);
    auto* pauser = gui->AddComponent<game::Pauser>();

    footPanel_ = hud_.BuildHud(gui);
    gui_ = gui;
    QuestDialogsBuilder(library_).Build(gui);
    pauser->_popupPause = hud_.BuildPausePopup(gui);

    // The way back to the menu shows this while the menu loads.
    GameObject* loading = MakeChild("Loading", gui);
    Stretch(loading);
    loading->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0.85f));
    GameObject* text = MakeChild("Text", loading);
    Place(text, {0.5f, 0.5f}, {400, 60});
    auto* label = text->AddComponent<engine::Text>();
    label->SetText("Loading...");
    label->SetFontSize(32);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    loading->SetActive(false);
    auto* scenes = gui->AddComponent<game::SceneLoadManager>();
    scenes->_loading = loading;
    return gui;
}

GameObject* CitySceneBuilder::MakeMarker(const char* name, const std::string& tag,
                                         const CityPlan::Marker& marker) {
    GameObject* o = MakeChild(name, nullptr);
    o->SetTag(tag);
    o->transform()->SetPosition(marker.position);
    o->transform()->SetRotation(engine::Quaternion::Euler(0, marker.yaw, 0));
    return o;
}

GameObject* CitySceneBuilder::MakeCity() {
    GameObject* city = MakeChild("City", nullptr);
    const float h = CityPlan::HalfExtent;
    looks_.Box("Ground", city, Vector3(0, -0.5f, 0), Vector3(2 * h, 1.0f, 2 * h), Paint::Asphalt,
               game::Layers::Ground);
    GameObject* blocks = MakeChild("Blocks", city);
    for (const auto& block : plan_.blocks)
        MakeBlock(block, blocks);
    GameObject* borders = MakeChild("Borders", city);
    int i = 0;
    for (const auto& s : plan_.borders) {
        const Vector3 center((s.minX + s.maxX) / 2, CityPlan::CurbHeight / 2, (s.minZ + s.maxZ) / 2);
        const Vector3 size(s.maxX - s.minX, CityPlan::CurbHeight, s.maxZ - s.minZ);
        looks_.Box("Border " + std::to_string(i++), borders, center, size, Paint::Sidewalk,
                   game::Layers::Ground);
    }
    return city;
}

void CitySceneBuilder::MakeBlock(const CityPlan::Block& block, GameObject* parent) {
    const std::string name =
        (block.park ? "Park " : "Block ") + std::to_string(block.column) + "-" + std::to_string(block.row);
    GameObject* o = MakeChild(name, parent);
    o->transform()->SetPosition(Vector3((block.minX + block.maxX) / 2, 0, (block.minZ + block.maxZ) / 2));
    const Vector3 origin = o->transform()->position();
    const float curb = CityPlan::CurbHeight;
    looks_.Box("Sidewalk", o, Vector3(0, curb / 2, 0),
               Vector3(block.maxX - block.minX, curb, block.maxZ - block.minZ), Paint::Sidewalk,
               game::Layers::Ground);
    if (block.park) {
        const float inset = CityPlan::SidewalkWidth;
        // The lawn sits a few centimetres above the sidewalk so that the two never fight for the same pixels.
        looks_.Box("Lawn", o, Vector3(0, curb + 0.01f, 0),
                   Vector3(block.maxX - block.minX - 2 * inset, 0.02f, block.maxZ - block.minZ - 2 * inset),
                   Paint::Grass, game::Layers::Ground);
        int i = 0;
        for (const auto& tree : block.trees) {
            GameObject* t = MakeChild("Tree " + std::to_string(i++), o);
            t->transform()->SetLocalPosition(tree.position - origin);
            t->SetStatic(true);
            const float trunk = tree.height * 0.45f;
            looks_.Box("Trunk", t, Vector3(0, trunk / 2, 0), Vector3(0.4f, trunk, 0.4f), Paint::Trunk,
                       game::Layers::Default);
            const float crown = tree.height * 0.6f;
            looks_.Shape("Crown", t, "Sphere", Vector3(0, trunk + crown * 0.35f, 0),
                         Vector3(crown, crown, crown), Paint::Leaves);
        }
        return;
    }
    int i = 0;
    for (const auto& b : block.buildings) {
        const Vector3 center = b.center - origin + Vector3(0, b.height / 2, 0);
        const int layer = b.climbable ? game::Layers::Climbable : game::Layers::Default;
        looks_.Box("Building " + std::to_string(i++), o, center, Vector3(b.width, b.height, b.depth),
                   static_cast<Paint>(static_cast<int>(Paint::Building0) + b.palette), layer);
    }
}

GameObject* CitySceneBuilder::MakeNavigation() {
    GameObject* o = MakeChild("Navigation", nullptr);
    auto* surface = o->AddComponent<engine::NavMeshSurface>();
    // A quarter-metre grid keeps the whole city's bake short; people walk it at half a metre of radius.
    surface->voxelSize = 0.25f;
    // Baked once per city and kept in the user's cache folder by its inputs: later loads read it back.
    surface->cacheDirectory = "navmesh";
    return o;
}

}  // namespace citygen
