// MiniMap: the HUD's small map: a top-down camera rig that follows the player and turns with the view, the
// player icon, and two arrows at the map's rim, one toward the running job's target and one toward the
// current quest objective, shown while the target lies outside the visible circle. Icons live in the
// world on the map plane: placing one keeps its own height. Quest givers, cash machines and the airplane
// hangar get fixed icons when the scene starts (the hangar's hides with the first job target); the
// objective arrow follows the current quest's objective. The world tank and mech points that their
// spawners activate each take an icon slot, and the icon shows while the player is within 600 m.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ui/hud/TargetCursorType.h"

namespace engine {
class Camera;
}

namespace game {

class ATMManager;
class INavigationItem;
class Quest;
class QuestManager;
class TankSpawner;
class TankSpawnPoint;

class MiniMap : public engine::MonoBehaviour {
public:
    static constexpr float TankVisibilityDistance = 600.0f;
    static constexpr float MechVisibilityDistance = 600.0f;

    engine::Ref<engine::Camera> miniMapCamera;
    engine::Ref<engine::GameObject> playerIconPrefab;
    engine::Ref<engine::Transform> mapPlane;
    engine::Ref<engine::Transform> miniMapRig;
    engine::Ref<engine::Transform> targetCursor;
    engine::Ref<engine::Transform> objectiveCursor;
    engine::Ref<engine::Transform> taxiTargetIcon;
    engine::Ref<engine::Transform> fireTargetIcon;
    engine::Ref<engine::Transform> busStopTargetIcon;
    engine::Ref<engine::Transform> containerTargetIcon;
    engine::Ref<engine::Transform> landfillTargetIcon;
    engine::Ref<engine::Transform> ambulanceTargetIcon;
    engine::Ref<engine::Transform> policeTargetIcon;
    engine::Ref<engine::Transform> objectiveIcon;
    engine::Ref<engine::Transform> hangarIcon;
    // One per quest giver and one per cash machine, in their services' order.
    std::vector<engine::Ref<engine::Transform>> questProviderIcons;
    std::vector<engine::Ref<engine::Transform>> atmIcons;
    // One per active world point of the tank spawner and of the mech spawner (two each by default).
    std::vector<engine::Ref<engine::Transform>> tankIcons;
    std::vector<engine::Ref<engine::Transform>> mechIcons;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // Shows the target's arrow and its icon at the world position; the objective kind uses the objective
    // arrow, every other kind the job arrow (unknown kinds the taxi icon).
    void ActivateTargetCursor(const engine::Vector3& target, TargetCursorType targetCursorType);
    // Hides the objective arrow and icon (true), or the job arrow, the job icons and the hangar (false).
    void DeactivateTargetCursor(bool isObjective);
    // Follows an objective: its icon and arrow track the item's position while shown.
    void SetObjectiveNavigation(INavigationItem* item);

    engine::Transform* PlayerIconTransform() const { return playerIcon.get(); }
    const engine::Vector3& Target() const { return target; }

    // Sets the icon's x and z to the position's, keeping its height.
    static void SetIconPosition(engine::Transform* icon, const engine::Vector3& position);

    static void Describe(engine::TypeBuilder<MiniMap>& t);

private:
    static constexpr std::size_t PointSlots = 2;
    using PointSlotList = std::array<engine::Ref<TankSpawnPoint>, PointSlots>;

    // A point activated takes the first free slot and places that slot's icon on it (shown by distance
    // in Update); a point deactivated hides its icon and frees its slot.
    static void ActivatePoint(TankSpawnPoint* point, PointSlotList& slots,
                              const std::vector<engine::Ref<engine::Transform>>& icons);
    static void DeactivatePoint(TankSpawnPoint* point, PointSlotList& slots,
                                const std::vector<engine::Ref<engine::Transform>>& icons);
    void ShowPointsInReach(PointSlotList& slots, const std::vector<engine::Ref<engine::Transform>>& icons,
                           float distance);
    void OnTankPointActivated(TankSpawnPoint* point) { ActivatePoint(point, activatedTankPoints, tankIcons); }
    void OnTankPointDeactivated(TankSpawnPoint* point) {
        DeactivatePoint(point, activatedTankPoints, tankIcons);
    }
    void OnMechPointActivated(TankSpawnPoint* point) { ActivatePoint(point, activatedMechPoints, mechIcons); }
    void OnMechPointDeactivated(TankSpawnPoint* point) {
        DeactivatePoint(point, activatedMechPoints, mechIcons);
    }
    // The current quest's objective: its arrow while it is active and shown on the map.
    void OnQuestChanged(Quest* quest);
    std::vector<engine::Transform*> JobIcons() const;
    engine::Transform* IconFor(TargetCursorType type) const;
    void UpdateCursor(engine::Transform* cursor, const engine::Vector3& position);
    float PlaneHeight() const { return mapPlane ? mapPlane->position().y : 0.0f; }
    static void SetShown(engine::Transform* t, bool shown);
    static bool IsShown(engine::Transform* t) { return t && t->gameObject()->activeSelf(); }

    // Runtime state
    engine::Ref<QuestManager> questManager;
    engine::Ref<ATMManager> atmManager;
    engine::Ref<TankSpawner> tankSpawner;
    engine::Ref<TankSpawner> mechSpawner;
    PointSlotList activatedTankPoints;
    PointSlotList activatedMechPoints;
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Transform> playerIcon;
    engine::Vector3 target;
    // The navigation item (a scene component) is used only while it lives.
    INavigationItem* objectiveNavigation = nullptr;
    engine::Ref<engine::Object> objectiveNavigationLife;
    INavigationItem* ObjectiveNavigation() const {
        return objectiveNavigationLife ? objectiveNavigation : nullptr;
    }
};

}  // namespace game
