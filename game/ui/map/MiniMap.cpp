/*
 * Keeps the mini map's icons, target cursors and moving rig in step with the game. Awake finds the
 * player and managers, subscribes to their events and hides the markers; Start places the icons of
 * fixed places. Events then fill or empty the spawn point slots and set the quest objective, while
 * ActivateTargetCursor sets a job target. Update turns this state into what is seen: it follows
 * the player, aims the cursors and shows the spawn points in reach. Job targets and quest
 * objectives have separate cursors, so one of each can be marked at once.
 */
#include "game/ui/map/MiniMap.h"
#include "engine/core/GameObject.h"

#include <cmath>

#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/data/Field.h"
#include "engine/render/Camera.h"
#include "game/ai/spawners/TankSpawnPoint.h"
#include "game/ai/spawners/TankSpawner.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/gameplay/atm/ATMInteractiveObject.h"
#include "game/gameplay/atm/ATMManager.h"
#include "game/gameplay/quests/GameplayObjective.h"
#include "game/gameplay/quests/Quest.h"
#include "game/gameplay/quests/QuestManager.h"
#include "game/gameplay/quests/QuestProvider.h"
#include "game/ui/hangar/AirplaneShoppingZone.h"
#include "game/ui/map/INavigationItem.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

void MiniMap::Awake() {
    if (engine::GameObject* p = ServiceLocator::GetGameObject(Tags::Player, false))
        player = p->transform();
    if (playerIconPrefab)
        if (engine::GameObject* icon = engine::Instantiate(playerIconPrefab.get()))
            playerIcon = icon->transform();
    // A scene without quests or cash machines has no icons for them, quietly.
    questManager = ServiceLocator::Get<QuestManager>(false);
    atmManager = ServiceLocator::Get<ATMManager>(false);
    // The handlers added here and below are removed one for one in OnDestroy.
    if (questManager)
        questManager->QuestChanged.Add(this, &MiniMap::OnQuestChanged);
    // The mech spawner is a tank spawner too: the tanks' is the one that is not the mechs'.
    tankSpawner = static_cast<TankSpawner*>(engine::FindComponent([](const engine::Component& c) {
        return dynamic_cast<const TankSpawner*>(&c) && !dynamic_cast<const MechSpawner*>(&c);
    }));
    mechSpawner = engine::FindObjectOfType<MechSpawner>();
    if (tankSpawner) {
        tankSpawner->OnActivatePoint.Add(this, &MiniMap::OnTankPointActivated);
        tankSpawner->OnDeactivatePoint.Add(this, &MiniMap::OnTankPointDeactivated);
    }
    if (mechSpawner) {
        mechSpawner->OnActivatePoint.Add(this, &MiniMap::OnMechPointActivated);
        mechSpawner->OnDeactivatePoint.Add(this, &MiniMap::OnMechPointDeactivated);
    }
    DeactivateTargetCursor(false);
    DeactivateTargetCursor(true);
    for (const auto* icons : {&tankIcons, &mechIcons, &atmIcons})
        for (const auto& icon : *icons)
            SetShown(icon.get(), false);
}

void MiniMap::Start() {
    if (questManager) {
        const auto& providers = questManager->QuestProviders();
        // Providers and icons pair up by index, and the shorter list ends the loop. A null
        // provider leaves its icon untouched without shifting the others.
        for (size_t i = 0; i < providers.size() && i < questProviderIcons.size(); ++i)
            if (providers[i])
                SetIconPosition(questProviderIcons[i].get(), providers[i]->Position());
    }
    if (atmManager) {
        atmManager->Initialize();
        const auto& terminals = atmManager->Terminals();
        for (size_t i = 0; i < terminals.size() && i < atmIcons.size(); ++i) {
            if (!terminals[i])
                continue;
            SetIconPosition(atmIcons[i].get(), terminals[i]->transform()->position());
            SetShown(atmIcons[i].get(), true);
        }
    }
    if (auto* hangar = ServiceLocator::Get<AirplaneShoppingZone>(false); hangar && hangarIcon) {
        SetIconPosition(hangarIcon.get(), hangar->transform()->position());
        SetShown(hangarIcon.get(), true);
    }
}

void MiniMap::OnDestroy() {
    if (questManager)
        questManager->QuestChanged.Remove(this, &MiniMap::OnQuestChanged);
    if (tankSpawner) {
        tankSpawner->OnActivatePoint.Remove(this, &MiniMap::OnTankPointActivated);
        tankSpawner->OnDeactivatePoint.Remove(this, &MiniMap::OnTankPointDeactivated);
    }
    if (mechSpawner) {
        mechSpawner->OnActivatePoint.Remove(this, &MiniMap::OnMechPointActivated);
        mechSpawner->OnDeactivatePoint.Remove(this, &MiniMap::OnMechPointDeactivated);
    }
}

// Puts a point in the first empty slot; the slot's index is also the index of its icon. With slots
// A, empty, C, a new point D takes slot 1 and moves icon 1. A point already held is ignored, and
// when no slot is free the point is dropped. The icon is just placed here; ShowPointsInReach
// decides whether it is seen.
void MiniMap::ActivatePoint(TankSpawnPoint* point, PointSlotList& slots,
                            const std::vector<engine::Ref<engine::Transform>>& icons) {
    if (!point)
        return;
    for (const auto& slot : slots)
        if (slot.get() == point)
            return;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i])
            continue;
        slots[i] = point;
        if (i < icons.size())
            SetIconPosition(icons[i].get(), point->transform()->position());
        return;
    }
}

// Empties the slot in place rather than closing the gap, so the other points keep their icons. The
// icon is hidden here because ShowPointsInReach skips empty slots.
void MiniMap::DeactivatePoint(TankSpawnPoint* point, PointSlotList& slots,
                              const std::vector<engine::Ref<engine::Transform>>& icons) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].get() != point)
            continue;
        if (i < icons.size())
            SetShown(icons[i].get(), false);
        slots[i] = nullptr;
    }
}

// Reads player without a test, so it must be called with the player known; Update returns earlier
// when there is none. A point exactly at the distance counts as out of reach.
void MiniMap::ShowPointsInReach(PointSlotList& slots,
                                const std::vector<engine::Ref<engine::Transform>>& icons, float distance) {
    for (std::size_t i = 0; i < slots.size() && i < icons.size(); ++i)
        if (slots[i])
            SetShown(icons[i].get(),
                     Vector3::Distance(player->position(), slots[i]->transform()->position()) < distance);
}

void MiniMap::OnQuestChanged(Quest* quest) {
    GameplayObjective* objective = quest ? quest->CurrentObjective() : nullptr;
    if (!objective)
        return;
    // Stored even for an objective that isn't marked; Update moves the marker while its icon is
    // shown.
    SetObjectiveNavigation(objective);
    if (!objective->ShowOnMap() || objective->CurrentState() != GameplayObjective::State::Active)
        DeactivateTargetCursor(true);
    else
        ActivateTargetCursor(objective->Position(), TargetCursorType::Objective);
}

void MiniMap::SetShown(engine::Transform* t, bool shown) {
    if (t)
        t->gameObject()->SetActive(shown);
}

void MiniMap::SetIconPosition(engine::Transform* icon, const Vector3& position) {
    if (!icon)
        return;
    // Just x and z follow the target; the icon keeps its own height.
    const Vector3 p = icon->position();
    icon->SetPosition(Vector3(position.x, p.y, position.z));
}

// The seven job targets; the objective and hangar icons are not among them. Unset icons appear as
// null, which SetShown accepts.
std::vector<engine::Transform*> MiniMap::JobIcons() const {
    return {taxiTargetIcon,     fireTargetIcon,      busStopTargetIcon, containerTargetIcon,
            landfillTargetIcon, ambulanceTargetIcon, policeTargetIcon};
}

engine::Transform* MiniMap::IconFor(TargetCursorType type) const {
    switch (type) {
        case TargetCursorType::Fire:
            return fireTargetIcon;
        case TargetCursorType::Ambulance:
            return ambulanceTargetIcon;
        case TargetCursorType::Container:
            return containerTargetIcon;
        case TargetCursorType::Landfill:
            return landfillTargetIcon;
        case TargetCursorType::Objective:
            return objectiveIcon;
        case TargetCursorType::BusStop:
            return busStopTargetIcon;
        case TargetCursorType::Police:
            return policeTargetIcon;
        // Taxi ends up here, and so does None.
        default:
            return taxiTargetIcon;
    }
}

void MiniMap::ActivateTargetCursor(const Vector3& target_, TargetCursorType type) {
    const bool objective = type == TargetCursorType::Objective;
    // Clears the previous marker of the same group first: with the cursors set, going from Fire to
    // Police hides the fire icon and leaves the objective's marker alone.
    DeactivateTargetCursor(objective);
    engine::Transform* icon = IconFor(type);
    // Kept for job targets, whose position stays fixed until the next call. An objective is read
    // live from its navigation item instead.
    if (!objective)
        target = target_;
    engine::Transform* cursor = objective ? objectiveCursor.get() : targetCursor.get();
    SetShown(cursor, true);
    SetIconPosition(icon, target_);
    SetShown(icon, true);
}

void MiniMap::DeactivateTargetCursor(bool isObjective) {
    if (isObjective) {
        if (!objectiveCursor)
            return;
        SetShown(objectiveCursor, false);
        SetShown(objectiveIcon, false);
        return;
    }
    if (!targetCursor)
        return;
    SetShown(targetCursor, false);
    // The active job type is not remembered, so all the job icons are hidden.
    for (engine::Transform* icon : JobIcons())
        SetShown(icon, false);
    SetShown(hangarIcon, false);
}

void MiniMap::SetObjectiveNavigation(INavigationItem* item) {
    objectiveNavigation = item;
    // A second handle on the same object, as an engine object instead of a bare interface; null
    // when the item is null or no engine object.
    objectiveNavigationLife = dynamic_cast<engine::Object*>(item);
}

void MiniMap::UpdateCursor(engine::Transform* cursor, const Vector3& position) {
    if (!cursor || !player || !miniMapCamera)
        return;
    Vector3 d = position - player->position();
    d.y = 0;
    // The size may be negative, hence the absolute value. At size -100 a target 96 away gives
    // 100.8 and shows the cursor; one 95 away gives 99.75 and hides it.
    cursor->gameObject()->SetActive(d.magnitude() * 1.05f > std::fabs(miniMapCamera->orthographicSize()));
    // The turn is taken against the player's view: the map camera itself looks straight down.
    const engine::Camera* mainCamera = engine::Camera::main();
    engine::Transform* view = mainCamera ? mainCamera->transform() : miniMapCamera->transform();
    Vector3 forward = view->forward();
    forward.y = 0;
    // Angle yields 0 to 180 without a side; the local x below supplies it. A target square to the
    // right turns the cursor by -90, one square to the left by 90.
    const float a = Vector3::Angle(forward, d);
    const bool right = view->InverseTransformDirection(d).x >= 0.0f;
    cursor->SetLocalRotation(Quaternion::Euler(0, 0, right ? -a : a));
}

void MiniMap::Update() {
    if (!player)
        if (engine::GameObject* p = ServiceLocator::GetGameObject(Tags::Player, false))
            player = p->transform();
    if (!player)
        return;
    const Vector3 at = player->position();
    if (playerIcon) {
        playerIcon->SetRotation(Quaternion::Euler(90, player->eulerAngles().y, 0));
        playerIcon->SetPosition(Vector3(at.x, PlaneHeight() + 5, at.z));
    }
    if (miniMapRig) {
        const engine::Camera* view = engine::Camera::main();
        // The map turns with the view: a camera yaw of 30 gives the rig 210. Without a main camera
        // it stays at 180.
        const float yaw = view ? view->transform()->eulerAngles().y : 0.0f;
        miniMapRig->SetRotation(Quaternion::Euler(90, yaw + 180, 0));
        // The rig sits 5 above the player icon, which is itself 5 above the plane.
        miniMapRig->SetPosition(Vector3(at.x, PlaneHeight() + 10, at.z));
    }
    if (INavigationItem* item = ObjectiveNavigation()) {
        if (IsShown(objectiveIcon)) {
            SetIconPosition(objectiveIcon, item->Position());
            UpdateCursor(objectiveCursor, item->Position());
        }
    }
    for (engine::Transform* icon : JobIcons()) {
        if (IsShown(icon)) {
            UpdateCursor(targetCursor, target);
            // The job icons share one cursor and one target, so the first one shown is enough.
            break;
        }
    }
    ShowPointsInReach(activatedTankPoints, tankIcons, TankVisibilityDistance);
    ShowPointsInReach(activatedMechPoints, mechIcons, MechVisibilityDistance);
}

// Lists the icons and scene references; runtime state such as player, target and the slots is left
// out.
void MiniMap::Describe(engine::TypeBuilder<MiniMap>& t) {
    engine::Field(t, "miniMapCamera", &MiniMap::miniMapCamera);
    engine::Field(t, "playerIconPrefab", &MiniMap::playerIconPrefab);
    engine::Field(t, "mapPlane", &MiniMap::mapPlane);
    engine::Field(t, "miniMapRig", &MiniMap::miniMapRig);
    engine::Field(t, "targetCursor", &MiniMap::targetCursor);
    engine::Field(t, "objectiveCursor", &MiniMap::objectiveCursor);
    engine::Field(t, "taxiTargetIcon", &MiniMap::taxiTargetIcon);
    engine::Field(t, "fireTargetIcon", &MiniMap::fireTargetIcon);
    engine::Field(t, "busStopTargetIcon", &MiniMap::busStopTargetIcon);
    engine::Field(t, "containerTargetIcon", &MiniMap::containerTargetIcon);
    engine::Field(t, "landfillTargetIcon", &MiniMap::landfillTargetIcon);
    engine::Field(t, "ambulanceTargetIcon", &MiniMap::ambulanceTargetIcon);
    engine::Field(t, "policeTargetIcon", &MiniMap::policeTargetIcon);
    engine::Field(t, "objectiveIcon", &MiniMap::objectiveIcon);
    engine::Field(t, "hangarIcon", &MiniMap::hangarIcon);
    engine::Field(t, "questProviderIcons", &MiniMap::questProviderIcons);
    engine::Field(t, "atmIcons", &MiniMap::atmIcons);
    engine::Field(t, "tankIcons", &MiniMap::tankIcons);
    engine::Field(t, "mechIcons", &MiniMap::mechIcons);
}

}  // namespace game
