// DogManager: the player's dogs in this scene (a scene service). It gives the default dog at the first
// start, builds the roster of equipped dogs from the player save when the scene is made, spawns them at
// their slots' spots, sends them away while the player sits in a vehicle and back when he leaves it,
// respawns them with him, and offers the dog shop buying, equipping and reviving.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/core/services/DurationTimer.h"
#include "game/gameplay/dogs/DogSlot.h"

namespace game {

class Dog;
class DogSaveEntity;
class DogSettings;
class DogSpot;
class PlayerModel;
class PlayerSaveEntity;

class DogManager : public engine::MonoBehaviour {
public:
    using DogSlot = game::DogSlot;
    static constexpr float VEHICLE_ENTER_DESPAWN_AFTER = 4.0f;

    // A scene that only shows dogs (the shop) neither loads nor spawns them.
    bool disableDogSpawn = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    const std::vector<engine::Ref<Dog>>& Dogs() const { return dogs; }
    // One inactive dog for every dog record of the player save, in record order.
    void LodAllDogs(std::vector<engine::Ref<Dog>>& list);
    bool Buy(Dog* dog);
    void Equip(Dog* dog, DogSlot slot);
    void Unequip(Dog* dog) { Equip(dog, DogSlot::None); }
    bool Revive(Dog* dog);

    static void Describe(engine::TypeBuilder<DogManager>& t);

    // Runtime state
    PlayerModel* player = nullptr;
    PlayerSaveEntity* playerSave = nullptr;
    DogSettings* dogSettings = nullptr;
    std::vector<engine::Ref<Dog>> dogs;
    std::vector<engine::Ref<DogSpot>> spots;
    DurationTimer despawnTimer;

private:
    DogSaveEntity* RecordOf(Dog* dog) const;
    DogSaveEntity* RecordOf(const std::string& id) const;
    // Makes, initialises and deactivates the dog of a record; a dead primary dog is revived for free.
    Dog* CreateDog(DogSaveEntity* record);
    void SpawnDogs();
    DogSpot* SpotFor(DogSlot slot) const;
    void Save(DogSaveEntity* record);

    void OnRespawned(engine::Object* sender, const engine::MessageArg& data);
    void OnVehicleEnter(engine::Object* sender, const engine::MessageArg& data);
    void OnVehicleLeave(engine::Object* sender, const engine::MessageArg& data);
};

}  // namespace game
