/*
 * Builds the city's quests as trees of game objects and hands back their roots. Build first looks
 * up what it was given (the pistol on sale, garage 0, the old lamps) and keeps it in members,
 * because the quest methods read those members later. Each quest is an object under one container,
 * and its objectives are child objects added in the order of the quest's steps. The givers and the
 * cash terminals are collected in two lists while they are made, and the icon step reads both
 * lists, so it comes last. Almost every place is given as an offset from the player's start, so
 * the whole layout moves with that point.
 */
#include "tools/citygen/QuestsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/data/ContentLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/core/collectables/CollectableItem.h"
#include "game/core/health/Health.h"
#include "game/core/services/Layers.h"
#include "game/core/services/Tags.h"
#include "game/gameplay/atm/ATMInteractiveObject.h"
#include "game/gameplay/atm/ATMManager.h"
#include "game/gameplay/garages/GarageManager.h"
#include "game/gameplay/interaction/EffectsManager.h"
#include "game/gameplay/interaction/GameplayEffect.h"
#include "game/gameplay/objectives/ObjectiveBuy.h"
#include "game/gameplay/objectives/ObjectiveCollect.h"
#include "game/gameplay/objectives/ObjectiveCrime.h"
#include "game/gameplay/objectives/ObjectiveDeliverTo.h"
#include "game/gameplay/objectives/ObjectiveDestroyBreakableItems.h"
#include "game/gameplay/objectives/ObjectiveEarnMoney.h"
#include "game/gameplay/objectives/ObjectiveGoTo.h"
#include "game/gameplay/objectives/ObjectiveKillTarget.h"
#include "game/gameplay/objectives/ObjectiveTalkTo.h"
#include "game/gameplay/objectives/ObjectiveText.h"
#include "game/gameplay/objectives/ObjectiveWait.h"
#include "game/gameplay/police/CrimeObjectives.h"
#include "game/gameplay/quests/Quest.h"
#include "game/gameplay/quests/QuestManager.h"
#include "game/gameplay/quests/QuestProvider.h"
#include "game/gameplay/vehicleobjectives/ObjectiveDeliverVehicle.h"
#include "game/gameplay/vehicleobjectives/ObjectiveDestroyVehicle.h"
#include "game/gameplay/vehicleobjectives/ObjectiveDriveTo.h"
#include "game/gameplay/vehicleobjectives/ObjectiveDropOffPassenger.h"
#include "game/gameplay/vehicleobjectives/ObjectiveFollowVehicle.h"
#include "game/gameplay/vehicleobjectives/ObjectiveGarage.h"
#include "game/gameplay/vehicleobjectives/ObjectivePickupPassenger.h"
#include "game/gameplay/vehicleobjectives/ObjectiveUseVehicle.h"
#include "game/ui/map/MiniMap.h"
#include "game/ui/shops/GunShopItem.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/hub/VehiclePrefabId.h"
#include "tools/citygen/CharacterBuilder.h"
#include "tools/citygen/SceneParts.h"

namespace citygen {
namespace {

using engine::GameObject;
using engine::Vector3;

// The texts of the givers, the quests' objectives and their dialogs (content/Resources/Texts).
namespace text {
constexpr int Mara = 7100;
constexpr int Rex = 7101;
constexpr int WalkShort = 7150, WalkLong = 7151;
constexpr int FriendShort = 7152, FriendLong = 7153, StayShort = 7154, StayLong = 7155;
constexpr int CoinsShort = 7156, CoinsLong = 7157, CoinsThanks = 7158;
constexpr int ParcelShort = 7159, ParcelLong = 7160;
constexpr int MoneyShort = 7161, MoneyLong = 7162;
constexpr int JogShort = 7163, JogLong = 7164;
// CarShort and CarLong serve the get-into-the-car step of four quests, so their wording has to fit
// all four.
constexpr int CarShort = 7165, CarLong = 7166, DriveShort = 7167, DriveLong = 7168;
constexpr int FollowShort = 7169, FollowLong = 7170;
// The two police jobs set a short text alone, which is why no long ids stand here.
constexpr int ThiefShort = 7171, GetawayShort = 7172;
// GetAwayShort belongs to the run in make_noise; GetawayShort above differs by one capital and
// names the police job's car.
constexpr int WantedShort = 7173, GetAwayShort = 7174, GetAwayLong = 7175;
constexpr int GarageShort = 7176, GarageLong = 7177;
constexpr int PistolShort = 7178, PistolLong = 7179;
constexpr int DeliveryShort = 7180, DeliveryLong = 7181;
constexpr int PickUpShort = 7182, PickUpLong = 7183, DropOffShort = 7184, DropOffLong = 7185;
constexpr int LampsShort = 7186, LampsLong = 7187;
}  // namespace text

}  // namespace

// Call this once per builder: providers_ and terminals_ are appended to and not emptied here. The
// returned order is effects, quests, people, ATMs, police jobs.
std::vector<GameObject*> QuestsBuilder::Build(game::MiniMap* miniMap, const std::vector<GameObject*>& shops,
                                              GameObject* garages, GameObject* oldLamps) {
    oldLamps_ = oldLamps;
    // The loop doesn't stop at a match, so with pistols in several shops the last one found is
    // kept. With none, pistol_ stays null and MakeGunLicense puts its objective at the player's
    // start.
    for (GameObject* shop : shops)
        for (game::GunShopItem* item : shop->GetComponentsInChildren<game::GunShopItem>(true))
            if (item->gunType == game::GunType::Pistol)
                pistol_ = item;
    // Garages are optional. Without a garage numbered 0, garage_ stays null: park_it is still
    // made, but car_delivery is left out.
    if (garages)
        for (game::GarageManager* garage : garages->GetComponentsInChildren<game::GarageManager>(true))
            if (garage->garageNum == 0)
                garage_ = garage;
    std::vector<GameObject*> roots;
    roots.push_back(MakeEffects());
    // This parent must exist before MakeQuests, which puts the friend and the client under it. It
    // still enters the list after the quests, so creation order and root order differ on purpose.
    people_ = MakeChild("QuestPeople", nullptr);
    roots.push_back(MakeQuests());
    roots.push_back(people_);
    roots.push_back(MakeATMs());
    roots.push_back(MakePoliceJobs());
    // The icons hang under the mini map's own plane, so this step adds no root.
    MakeIcons(miniMap);
    return roots;
}

// The cast gives null when the asset is of another type, and Painted passes the result to the
// renderer without a check. The name is relative to the quest materials' folder.
std::shared_ptr<engine::Material> QuestsBuilder::Material(const char* name) {
    return std::dynamic_pointer_cast<engine::Material>(
        library_.LoadSharedAsset(std::string("Materials/Quests/") + name));
}

// Position and scale are local to the parent. Callers that know a world position pass zero here
// and call SetPosition afterwards, as the coins, rings and icons do. No collider is added, so a
// caller that needs one adds it itself.
GameObject* QuestsBuilder::Painted(const std::string& name, GameObject* parent, const char* shape,
                                   const Vector3& at, const Vector3& scale, const char* material) {
    GameObject* o = MakeChild(name, parent);
    o->transform()->SetLocalPosition(at);
    o->transform()->SetLocalScale(scale);
    o->AddComponent<engine::MeshFilter>()->SetSharedMesh(looks_.Shape(shape));
    o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Material(material));
    return o;
}

// East is +x and north is +z, with negative values for west and south; the height stays that of
// the start. FromStart(-3, 4) is thus 3 m west and 4 m north of the player.
Vector3 QuestsBuilder::FromStart(float east, float north) const {
    return plan_.playerStart.position + Vector3(east, 0, north);
}

// Takes a world position, unlike Painted, so the parent's own place doesn't matter. The yaw is in
// degrees about the vertical axis.
GameObject* QuestsBuilder::Person(const std::string& name, GameObject* parent, const Vector3& at, float yaw,
                                  const char* outfit) {
    GameObject* o = MakeChild(name, parent);
    o->transform()->SetPosition(at);
    o->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    // A standing figure in its outfit, idling, solid to walk against.
    CharacterBuilder(library_).AddStandingFigure(o, outfit);
    auto* capsule = o->AddComponent<engine::CapsuleCollider>();
    // The centre is at half the height of 2, so the capsule stands on the object's origin and the
    // given position is where the feet are.
    capsule->SetCenter({0, 1, 0});
    capsule->SetRadius(0.35f);
    capsule->SetHeight(2.0f);
    o->AddComponent<game::Health>();
    return o;
}

GameObject* QuestsBuilder::MakeEffects() {
    GameObject* root = MakeChild("Effects", nullptr);
    auto* effects = MakeChild("EffectsManager", root)->AddComponent<game::EffectsManager>();
    // Returns the component on the template itself, not on a copy placed in the scene. A null
    // template gives a null field instead of stopping the build.
    auto effect = [&](const char* name) -> game::GameplayEffect* {
        GameObject* prefab = library_.LoadTemplate(std::string("Effects/") + name);
        return prefab ? prefab->GetComponent<game::GameplayEffect>() : nullptr;
    };
    effects->objectiveEffectPrefab = effect("ObjectiveMarker");
    effects->arrowEffectPrefab = effect("VehicleArrow");
    effects->npcMarkEffectPrefab = effect("NpcMark");
    return root;
}

// Needs questsContainer_, which MakeQuests sets before its first call. The id serves both as the
// object's name and as questID, so the two can't drift apart.
game::Quest* QuestsBuilder::AddQuest(const std::string& id) {
    auto* quest = MakeChild(id, questsContainer_)->AddComponent<game::Quest>();
    quest->questID = id;
    return quest;
}

// Works for any objective type that has the two description ids, and returns the concrete type so
// the caller can set the fields peculiar to it. The position is a world position. Each call
// appends a child to the quest's object, so the calls for one quest have to be made in the order
// of its steps.
template <typename T>
T* QuestsBuilder::AddObjective(game::Quest* quest, const std::string& name, const Vector3& at, int shortText,
                               int longText) {
    GameObject* o = MakeChild(name, quest->gameObject());
    o->transform()->SetPosition(at);
    auto* objective = o->AddComponent<T>();
    objective->shortDescriptionID = shortText;
    objective->longDescriptionID = longText;
    return objective;
}

// Makes the container first, because AddQuest hangs quests on it, then the givers, the quests, and
// last the manager that is handed both.
GameObject* QuestsBuilder::MakeQuests() {
    GameObject* root = MakeChild("Quests", nullptr);
    questsContainer_ = MakeChild("QuestsContainer", root);

    // The givers stand on the park's lawn beside the east sidewalk, out of the way of people walking it.
    auto giver = [&](const char* name, int nameId, game::QuestType type, const Vector3& at) {
        // The givers sit under the quests' root, while the people the quests send the player to go
        // under people_.
        GameObject* o = Person(name, root, at, 90.0f, "QuestGiver");
        o->SetTag(game::Tags::Interaction);
        auto* provider = o->AddComponent<game::QuestProvider>();
        provider->nameID = nameId;
        provider->questType = type;
        provider->interactionDistance = 3.5f;
        // This list is read twice later: for the manager's providers below and for the map icons
        // in MakeIcons.
        providers_.push_back(provider);
    };
    giver("Mara", text::Mara, game::QuestType::Unrepeatable, FromStart(-3, 4));
    giver("Rex", text::Rex, game::QuestType::Repeatable, FromStart(-3, 14));
    // back() is Rex here because his giver was added just before. A giver inserted between these
    // two lines would take the value instead.
    providers_.back()->maxOffersCount = 7;

    // A walk along the park to its north corner.
    game::Quest* walk = AddQuest("city_walk");
    AddObjective<game::ObjectiveGoTo>(walk, "GoToCorner", FromStart(0, 22), text::WalkShort, text::WalkLong);

    // An old friend waits on the far side of the park; then stay with him a while.
    const Vector3 friendAt = FromStart(-38, -14);
    // The figure and the talk objective share friendAt, so the place the player is sent to and the
    // person standing there coincide. The figure has to be made first, since the objective keeps a
    // pointer to it.
    GameObject* oldFriend = Person("OldFriend", people_, friendAt, 0.0f, "QuestFriend");
    oldFriend->AddComponent<game::DestroyGameObject>();
    game::Quest* meet = AddQuest("old_friend");
    AddObjective<game::ObjectiveTalkTo>(meet, "TalkToFriend", friendAt, text::FriendShort, text::FriendLong)
        ->inSceneTarget = oldFriend;
    // The spot is 2 m north of the friend, less than the maxDistance of 5 set below, and the wait
    // lasts 10 s.
    auto* stay = AddObjective<game::ObjectiveWait>(meet, "StayWithFriend", friendAt + Vector3(0, 0, 2),
                                                   text::StayShort, text::StayLong);
    stay->timeLimit = 10.0f;
    stay->maxDistance = 5.0f;

    // Three coins lost on the lawn; a thank-you at the end.
    game::Quest* coins = AddQuest("lost_coins");
    auto* collect = AddObjective<game::ObjectiveCollect>(coins, "CollectCoins", FromStart(-15, 0),
                                                         text::CoinsShort, text::CoinsLong);
    collect->disableDefaultEffect = true;  // the coins show themselves
    int i = 0;
    // These are world positions scattered around the collecting point 15 m west of the start. The
    // coins are named Coin 0 to Coin 2 and are children of the objective.
    for (const Vector3& at : {FromStart(-12, -8), FromStart(-20, 2), FromStart(-14, 12)}) {
        GameObject* coin = Painted("Coin " + std::to_string(i++), collect->gameObject(), "Cylinder",
                                   Vector3::zero, {0.5f, 0.05f, 0.5f}, "Coin");
        // The zero handed to Painted was a local position, so the world position is set here, 0.6
        // m above the lawn.
        coin->transform()->SetPosition(at + Vector3(0, 0.6f, 0));
        // The cylinder is thin along its y axis, so unturned it would lie flat. A quarter turn
        // about x stands the disc on its edge.
        coin->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
        coin->SetTag(game::Tags::CollectableItem);
        auto* trigger = coin->AddComponent<engine::SphereCollider>();
        // A trigger reports contact without blocking, so the player can walk through the coin to
        // take it.
        trigger->SetIsTrigger(true);
        trigger->SetRadius(1.5f);
        coin->AddComponent<game::CollectableItem>();
    }
    // The short text is 0 and the words are in the long one. The step reuses the place where the
    // coins were collected, so it is kept off the map.
    AddObjective<game::ObjectiveText>(coins, "Thanks", FromStart(-15, 0), 0, text::CoinsThanks)
        ->isVisbleOnMap = false;

    // A parcel for somebody across the street.
    const Vector3 clientAt = FromStart(10, -20);
    GameObject* client = Person("Client", people_, clientAt, 270.0f, "QuestFriend");
    client->AddComponent<game::DestroyGameObject>();
    game::Quest* parcel = AddQuest("deliver_package");
    // Built on clientAt like the figure, so both move together. The client stands 10 m east and 20
    // m south, about 22 m from the start in a straight line, with 120 s to get there.
    auto* deliver = AddObjective<game::ObjectiveDeliverTo>(parcel, "DeliverParcel", clientAt,
                                                           text::ParcelShort, text::ParcelLong);
    deliver->inSceneTarget = client;
    deliver->timeLimit = 120.0f;

    // Repeatable: money from the car jobs, and a jog against the clock.
    game::Quest* money = AddQuest("job_money");
    // Earning money has no place of its own, so the player's start fills the position that
    // AddObjective asks for.
    AddObjective<game::ObjectiveEarnMoney>(money, "EarnMoney", FromStart(0, 0), text::MoneyShort,
                                           text::MoneyLong)
        ->earnAmount = 500;
    game::Quest* jog = AddQuest("evening_jog");
    // The corner is 50 m south of the start and Rex stands 14 m north of it. A straight run from
    // him is about 64 m, so the 30 s below ask for a little over 2 m/s.
    auto* run = AddObjective<game::ObjectiveGoTo>(jog, "JogToCorner", FromStart(0, -50), text::JogShort,
                                                  text::JogLong);
    run->timeLimit = 30.0f;
    // The calls below add to the same container, so their order is the order of the quests in it.
    // They rely on the pistol, garage and lamps that Build has already looked up.
    MakeGunLicense();
    MakeALift();
    MakeOldLamps();
    MakeTestDrive();
    MakeTailTheCar();
    MakeRexsErrands();

    // The manager comes last because its provider list is copied from providers_: a giver made
    // after the loop below would have an icon but be unknown to the manager.
    auto* manager = root->AddComponent<game::QuestManager>();
    manager->questsContainer = questsContainer_;
    for (game::QuestProvider* provider : providers_)
        manager->questProviders.emplace_back(provider);
    return root;
}

void QuestsBuilder::MakeTestDrive() {
    // Repeatable: a sedan made at the curb of the lane beside the start's sidewalk, north of the givers;
    // get in and drive it up the street through two rings on the road.
    game::Quest* drive = AddQuest("test_drive");
    // The start counts as the middle of the sidewalk: half its width reaches the curb and 1.2 m
    // more lands in the lane. A sidewalk 4 m wide would give 2 + 1.2 = 3.2 m east. The other
    // methods that place cars repeat this sum, so change them together.
    const float lane = CityPlan::SidewalkWidth / 2 + 1.2f;
    auto* use = AddObjective<game::ObjectiveUseVehicle>(drive, "GetIntoTheCar", FromStart(lane, 20),
                                                        text::CarShort, text::CarLong);
    GameObject* sedan = library_.LoadTemplate("Vehicles/Sedan");
    // With no sedan template the field is left null and the quest is still made.
    use->vehicleToSpawn = sedan ? sedan->GetComponent<game::VehicleComponents>() : nullptr;
    GameObject* spawn = MakeChild("SpawnPosition", use->gameObject());
    // The extra 0.1 m keeps the wheels from starting inside the road surface. The cars of a_lift,
    // old_lamps and park_it appear at this same curb spot.
    spawn->transform()->SetPosition(FromStart(lane, 20) + Vector3(0, 0.1f, 0));
    use->spawnPosition = spawn->transform();

    // The objective stands at the last ring, 70 m north, so its own place is the end of the route.
    auto* route = AddObjective<game::ObjectiveDriveTo>(drive, "DriveUpTheStreet", FromStart(lane, 70),
                                                       text::DriveShort, text::DriveLong);
    route->reachDistance = 4.0f;
    int i = 0;
    // The rings become children in driving order: 45 m first, then 70 m. A new one goes where the
    // car should pass it.
    for (const Vector3& at : {FromStart(lane, 45), FromStart(lane, 70)}) {
        GameObject* ring = Painted("Waypoint " + std::to_string(i++), route->gameObject(), "Cylinder",
                                   Vector3::zero, {4, 0.02f, 4}, "Coin");
        // Raised 5 cm so that the flat disc isn't drawn in the same plane as the road, which would
        // make it flicker.
        ring->transform()->SetPosition(at + Vector3(0, 0.05f, 0));
        ring->AddComponent<game::ObjectiveWaypoint>();
        // The rings start switched off, so none shows before the route is being driven.
        ring->SetActive(false);
    }
}

void QuestsBuilder::MakeTailTheCar() {
    // Repeatable: a taxi pulls away from the curb north of the givers into the traffic; stay within 50 m
    // of it for 40 s.
    game::Quest* tail = AddQuest("tail_the_car");
    const float lane = CityPlan::SidewalkWidth / 2 + 1.2f;
    auto* follow = AddObjective<game::ObjectiveFollowVehicle>(tail, "FollowTheCar", FromStart(lane, 30),
                                                              text::FollowShort, text::FollowLong);
    GameObject* taxi = library_.LoadTemplate("Vehicles/Taxi");
    // This objective takes the prefab's VehiclePrefabId, where the driving ones take its
    // VehicleComponents.
    follow->vehiclePrefab = taxi ? taxi->GetComponent<game::VehiclePrefabId>() : nullptr;
    // The taxi appears 30 m north, which is 10 m beyond the curb spot where the player's quest
    // cars appear.
    GameObject* spawn = MakeChild("SpawnPoint", follow->gameObject());
    spawn->transform()->SetPosition(FromStart(lane, 30) + Vector3(0, 0.1f, 0));
    follow->spawnPoint = spawn->transform();
    // Just the time is set here; the following distance keeps the value the component comes with.
    follow->timeLimit = 40.0f;
}

void QuestsBuilder::MakeGunLicense() {
    // One-time: buy a pistol at the gun shop.
    game::Quest* license = AddQuest("gun_license");
    // This is the object of the pistol article itself, not of the whole shop, so the objective's
    // place is the item. Without a pistol the quest is still made, placed at the start and with a
    // null item.
    GameObject* shop = pistol_ ? pistol_->gameObject() : nullptr;
    auto* buy = AddObjective<game::ObjectiveBuy>(license, "BuyAPistol",
                                                 shop ? shop->transform()->position() : FromStart(0, 0),
                                                 text::PistolShort, text::PistolLong);
    buy->itemToBuy = pistol_;
}

// The steps are the car, the passenger, then the drop-off, all along the same lane. The car starts
// 20 m north, goes back to 15 m south for the friend, and then drives 60 m north.
void QuestsBuilder::MakeALift() {
    // One-time: Mara's friend waits on the sidewalk south of the givers for a lift up the street.
    game::Quest* lift = AddQuest("a_lift");
    const float lane = CityPlan::SidewalkWidth / 2 + 1.2f;
    GameObject* sedan = library_.LoadTemplate("Vehicles/Sedan");
    auto* use = AddObjective<game::ObjectiveUseVehicle>(lift, "GetIntoTheCar", FromStart(lane, 20),
                                                        text::CarShort, text::CarLong);
    use->vehicleToSpawn = sedan ? sedan->GetComponent<game::VehicleComponents>() : nullptr;
    GameObject* spawn = MakeChild("SpawnPosition", use->gameObject());
    spawn->transform()->SetPosition(FromStart(lane, 20) + Vector3(0, 0.1f, 0));
    use->spawnPosition = spawn->transform();
    // The objective is in the lane, where the car stops. The friend's waiting place below has the
    // same distance south but lies on the sidewalk, so the two face each other across the curb.
    auto* pickup = AddObjective<game::ObjectivePickupPassenger>(lift, "PickUpTheFriend", FromStart(lane, -15),
                                                                text::PickUpShort, text::PickUpLong);
    GameObject* waits = MakeChild("PassengerPosition", pickup->gameObject());
    // Just the place is made here, with no figure, unlike the friend and the client of the other
    // quests.
    waits->transform()->SetPosition(FromStart(-0.5f, -15));
    pickup->passengerPosition = waits->transform();
    auto* dropOff = AddObjective<game::ObjectiveDropOffPassenger>(
        lift, "DropOffTheFriend", FromStart(lane, 45), text::DropOffShort, text::DropOffLong);
    dropOff->minDistance = 4.0f;
    dropOff->despawnPassenger = true;
}

// Without lamps the whole quest is left out. The same check keeps the average below from being
// taken over no children, which would put the objective at the world's origin.
void QuestsBuilder::MakeOldLamps() {
    // One-time: Rex's car at the curb, then three of the old lamps on the park's north sidewalk knocked down
    // with it.
    if (!oldLamps_ || oldLamps_->transform()->childCount() == 0)
        return;
    game::Quest* lamps = AddQuest("old_lamps");
    const float lane = CityPlan::SidewalkWidth / 2 + 1.2f;
    GameObject* sedan = library_.LoadTemplate("Vehicles/Sedan");
    auto* use = AddObjective<game::ObjectiveUseVehicle>(lamps, "GetIntoTheCar", FromStart(lane, 20),
                                                        text::CarShort, text::CarLong);
    use->vehicleToSpawn = sedan ? sedan->GetComponent<game::VehicleComponents>() : nullptr;
    GameObject* spawn = MakeChild("SpawnPosition", use->gameObject());
    spawn->transform()->SetPosition(FromStart(lane, 20) + Vector3(0, 0.1f, 0));
    use->spawnPosition = spawn->transform();
    // Each lamp adds its share of the mean, so the sum ends as the centre of the row. Four lamps
    // at x = 0, 10, 20 and 30 add 0 + 2.5 + 5 + 7.5 = 15.
    Vector3 middle = Vector3::zero;
    for (const engine::Transform* lamp : oldLamps_->transform()->children())
        middle += lamp->position() / static_cast<float>(oldLamps_->transform()->childCount());
    auto* knock = AddObjective<game::ObjectiveDestroyBreakableItems>(lamps, "KnockDownTheLamps", middle,
                                                                     text::LampsShort, text::LampsLong);
    // The objective gets the container, not a list of lamps, so its children are the targets. It
    // must hold at least three for the amount below to be reachable.
    knock->targetsContainer = oldLamps_;
    knock->amount = 3;
}

// Adds make_noise and park_it in any case, and car_delivery only when there is a garage.
void QuestsBuilder::MakeRexsErrands() {
    const float lane = CityPlan::SidewalkWidth / 2 + 1.2f;
    GameObject* sedan = library_.LoadTemplate("Vehicles/Sedan");
    auto* sedanHub = sedan ? sedan->GetComponent<game::VehicleComponents>() : nullptr;

    // Make some noise: two stars at once, then run to the park's south corner before the time is up.
    game::Quest* noise = AddQuest("make_noise");
    // Getting wanted can happen anywhere, so the start serves as its place. There is no long text,
    // and the id falls back to the default of 0.
    AddObjective<game::ObjectiveCrime>(noise, "GetWanted", FromStart(0, 0), text::WantedShort)
        ->numberOfStars = 2;
    // This is the corner of evening_jog as well, with 60 s here instead of 30.
    auto* away = AddObjective<game::ObjectiveGoTo>(noise, "GetAway", FromStart(0, -50), text::GetAwayShort,
                                                   text::GetAwayLong);
    away->timeLimit = 60.0f;
    away->minDistance = 3.0f;

    // Park it: Rex's sedan at the curb, driven into the south garage.
    game::Quest* park = AddQuest("park_it");
    auto* use = AddObjective<game::ObjectiveUseVehicle>(park, "GetIntoTheCar", FromStart(lane, 20),
                                                        text::CarShort, text::CarLong);
    use->vehicleToSpawn = sedanHub;
    GameObject* spawn = MakeChild("SpawnPosition", use->gameObject());
    spawn->transform()->SetPosition(FromStart(lane, 20) + Vector3(0, 0.1f, 0));
    use->spawnPosition = spawn->transform();
    // Without a garage the objective falls back to the start and its garage stays null.
    auto* store = AddObjective<game::ObjectiveGarage>(
        park, "DriveIntoTheGarage", garage_ ? garage_->transform()->position() : FromStart(0, 0),
        text::GarageShort, text::GarageLong);
    store->garage = garage_;

    // A car delivery: any car driven into the yard in front of the south garage and left there.
    if (!garage_)
        return;
    // The place of this quest is worked out from the garage's transform, hence the return above
    // when there is none. A quest that doesn't need the garage has to be added before that return.
    game::Quest* delivery = AddQuest("car_delivery");
    // The point is given in the garage's own axes: 16 m ahead of its origin, so the yard turns
    // along with the building.
    const Vector3 yard = garage_->transform()->TransformPoint({0, 0, 16});
    auto* deliver = AddObjective<game::ObjectiveDeliverVehicle>(delivery, "DeliverACar", yard,
                                                                text::DeliveryShort, text::DeliveryLong);
    // The zone is a large invisible box, and on this layer raycasts that honour it pass through
    // instead of stopping at it.
    deliver->gameObject()->SetLayer(game::Layers::IgnoreRaycast);
    auto* zone = deliver->gameObject()->AddComponent<engine::BoxCollider>();
    zone->SetIsTrigger(true);
    // Half the height of 3, so the box rests on the ground instead of reaching below it.
    zone->SetCenter({0, 1.5f, 0});
    zone->SetSize({8, 3, 6});
    deliver->deliveryData = {{0, game::VehicleType::Car, 1}};
}

// These jobs aren't quests: they hang under a root of their own with CrimeObjectives on it,
// outside the quests' container. AddObjective needs a quest to attach to, so the objects are put
// together by hand here.
GameObject* QuestsBuilder::MakePoliceJobs() {
    // The police car's jobs, one at random while the player drives it: a thief on the sidewalk south of
    // the park to take down, and a getaway car in the lane beside it to wreck.
    GameObject* root = MakeChild("PoliceJobs", nullptr);
    root->AddComponent<game::CrimeObjectives>();
    GameObject* thiefAt = MakeChild("StopTheThief", root);
    // The thief starts 42 m south of the player's start. The getaway car appears 30 m south, in
    // the lane, so the two jobs don't share a spot.
    thiefAt->transform()->SetPosition(FromStart(0, -42));
    auto* thief = thiefAt->AddComponent<game::ObjectiveKillTarget>();
    thief->shortDescriptionID = text::ThiefShort;
    thief->isWalking = true;
    const float lane = CityPlan::SidewalkWidth / 2 + 1.2f;
    GameObject* getawayAt = MakeChild("WreckTheGetawayCar", root);
    getawayAt->transform()->SetPosition(FromStart(lane, -30));
    auto* getaway = getawayAt->AddComponent<game::ObjectiveDestroyVehicle>();
    getaway->shortDescriptionID = text::GetawayShort;
    GameObject* sedan = library_.LoadTemplate("Vehicles/Sedan");
    getaway->vehicleToSpawn = sedan ? sedan->GetComponent<game::VehicleComponents>() : nullptr;
    GameObject* spawn = MakeChild("SpawnPosition", getaway->gameObject());
    spawn->transform()->SetPosition(FromStart(lane, -30) + Vector3(0, 0.1f, 0));
    getaway->spawnPosition = spawn->transform();
    return root;
}

GameObject* QuestsBuilder::MakeATMs() {
    GameObject* root = MakeChild("ATMs", nullptr);
    // One terminal on the park's lawn near the start, one on the sidewalk of the block across the street.
    auto terminal = [&](const std::string& name, const Vector3& at, float yaw) {
        GameObject* o = MakeChild(name, root);
        o->SetTag(game::Tags::Interaction);
        o->transform()->SetPosition(at);
        o->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
        Painted("Case", o, "Cube", {0, 1, 0}, {0.9f, 2, 0.6f}, "ATM");
        Painted("Screen", o, "Cube", {0.31f, 1.4f, 0}, {0.02f, 0.4f, 0.45f}, "Screen");
        // The collider sits on the terminal itself because Painted adds none. Its centre and size
        // repeat those of the case, so change both together.
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->SetCenter({0, 1, 0});
        box->SetSize({0.9f, 2, 0.6f});
        o->AddComponent<game::ATMInteractiveObject>();
        terminals_.push_back(o);
    };
    terminal("ATM 1", FromStart(-3, -6), 90.0f);
    // Across the carriageway (8 m) and the curb, clear of the wall east of the start and of the dumpsters.
    terminal("ATM 2", FromStart(12, -20), 270.0f);
    // The manager is added once both terminals are in place. It is handed no list; they are
    // children of its object.
    root->AddComponent<game::ATMManager>();
    return root;
}

// Run this after MakeQuests and MakeATMs, which fill the lists it walks. Without a map or a map
// plane it does nothing, and the rest of the quests stand unchanged.
void QuestsBuilder::MakeIcons(game::MiniMap* miniMap) {
    if (!miniMap || !miniMap->mapPlane)
        return;
    GameObject* plane = miniMap->mapPlane->gameObject();
    auto icon = [&](const std::string& name, const Vector3& at, const char* material) {
        GameObject* o = Painted(name, plane, "Cube", Vector3::zero, {6, 0.5f, 6}, material);
        // Takes x and z from the thing in the city and the height from the plane, so the icon lies
        // on the map straight above or below what it marks.
        o->transform()->SetPosition({at.x, plane->transform()->position().y, at.z});
        return o->transform();
    };
    // Icon i belongs to providers_[i], so this list runs in the same order as the manager's
    // providers.
    for (size_t i = 0; i < providers_.size(); ++i)
        miniMap->questProviderIcons.emplace_back(
            icon("QuestGiverIcon " + std::to_string(i), providers_[i]->transform()->position(), "Giver"));
    for (size_t i = 0; i < terminals_.size(); ++i)
        miniMap->atmIcons.emplace_back(
            icon("ATMIcon " + std::to_string(i), terminals_[i]->transform()->position(), "ATM"));
}

}  // namespace citygen
