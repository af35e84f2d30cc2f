// VehicleExplosion: a vehicle's engine fire and its explosion. The fire grows as the health falls (none
// above 80 %, the small fire above 30 %, the big one below) and can be put out, staying out until the next
// hit; at zero health the vehicle explodes once: it is replaced by its wreck template (a vehicle squashed by
// a tank becomes its own wreck, in the burned material), and everybody in it or on the way in is thrown out
// and killed. A push received by name (AddForceVehicle) carries on to the wreck of a car.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
class Material;
}

namespace game {

class CrimeManager;
class Health;
class VehicleComponents;

class VehicleExplosion : public engine::MonoBehaviour {
public:
    static constexpr float SmallFireBelow = 0.8f;
    static constexpr float BigFireBelow = 0.3f;
    static constexpr float WreckPush = 15000.0f;
    static constexpr float DriverThrowSpeed = 12.0f;

    VehicleExplosion() = default;
    // A copy keeps the editor fields and finds its own parts when it is created.
    VehicleExplosion(const VehicleExplosion& other);

    // Editor-set
    engine::Ref<engine::GameObject> burnedVehiclePrefab;
    engine::Ref<engine::GameObject> engineFire1;
    engine::Ref<engine::GameObject> engineFire2;
    engine::Ref<engine::Transform> wreckPosition;
    engine::Ref<engine::Transform> tankTower;
    bool Car = false;
    bool _isBoss = false;

    bool IsExploded() const { return isExploded; }
    // Evaluates the fire first when it never was; then whether either fire burns.
    bool IsInFire();
    void CoolDownFire();
    // Received by name: an impulse along the player's forward direction.
    void AddForceVehicle(float power);
    bool AddForceVehicleBool() const { return addForceVehicleBool; }
    engine::GameObject* BurnedVehicle() const { return burnedVehicle.get(); }

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<VehicleExplosion>& t);

private:
    void UpdateFire();
    void Explode();
    void KillCharactersInVehicle();
    engine::Transform* Player();

    // Runtime state
    bool isExploded = false;
    engine::Ref<Health> health;
    engine::Ref<VehicleComponents> vehicleComponents;
    engine::Ref<engine::GameObject> burnedVehicle;
    bool addForceVehicleBool = false;
    engine::Ref<engine::Transform> player;
    std::shared_ptr<engine::Material> burnedMaterial;
    float fireCooledAt = -1.0f;
    bool initialized = false;
    bool useWreckPrefab = true;
    std::vector<const engine::TypeInfo*> wreckScriptsToKeep;
    std::vector<engine::Ref<engine::Behaviour>> components;
    engine::Ref<CrimeManager> _crimeManager;
};

}  // namespace game
