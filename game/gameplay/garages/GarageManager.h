// GarageManager: one of the player's four garages. When its doors shut on a vehicle, the vehicle is
// recorded in the player save's garage slot and removed from the world; when the doors start to open, the
// recorded vehicle is made again at the spawn position and the record cleared. The doors reopen while the
// player is inside (also seated in a car) and close once the player is more than 20 m away.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/services/Event.h"

namespace game {

class GarageDoors;
class GarageInterior;
class GarageSaveEntity;
class PrefabsContainer;
class VehicleComponents;
class VehiclePrefabId;

class GarageManager : public engine::MonoBehaviour {
public:
    static constexpr float CloseDoorsDistance = 20.0f;
    static constexpr int GarageCount = 4;

    // Raised with the vehicle being stored, before it is removed.
    Event<VehiclePrefabId*> VehicleGaraged;

    engine::Ref<engine::Transform> vehicleSpawnPosition;
    // 0 to 3: which garage slot of the player save.
    int garageNum = 0;

    GarageManager() = default;
    // A copy takes the editor-set fields.
    GarageManager(const GarageManager& other)
        : engine::MonoBehaviour(other),
          vehicleSpawnPosition(other.vehicleSpawnPosition),
          garageNum(other.garageNum) {}

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    GarageDoors* Doors() const { return doors.get(); }
    GarageInterior* Interior() const { return interior.get(); }
    GarageSaveEntity* Save() const { return garageSave; }
    // The template made from the id: the vehicle catalogues' cars, bikes and service vehicles, then their
    // skateboards, airplanes, bicycles and gyroboards; none when no template has the id.
    engine::GameObject* FindTemplate(const std::string& tid) const;

    static void Describe(engine::TypeBuilder<GarageManager>& t);

private:
    void OnClosed();
    void OnStartOpening();
    // The latched vehicle's hub, or none.
    VehicleComponents* VehicleInside() const;
    bool PlayerInside() const;

    // Runtime state
    engine::Ref<GarageDoors> doors;
    engine::Ref<GarageInterior> interior;
    GarageSaveEntity* garageSave = nullptr;
    engine::Ref<PrefabsContainer> prefabs;
    engine::Ref<engine::Transform> playerTransform;
};

}  // namespace game
