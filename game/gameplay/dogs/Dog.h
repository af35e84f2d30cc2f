// Dog: one of the player's dogs. It holds its kind's settings and saved record, grows its health, bite
// and size with its level, gains experience from kills and loses some when it dies, and is placed at
// its slot's spot by the dog manager. Its behaviour is its DogAIController.
#pragma once

#include <string>

#include "engine/core/Transform.h"
#include "game/core/services/BaseBehaviour.h"
#include "game/gameplay/dogs/DogSlot.h"

namespace game {

class DogAIController;
class DogSaveEntity;
class DogSpot;
class Health;
class PlayerModel;
struct DogSettingsItem;

class Dog : public BaseBehaviour {
public:
    const DogSettingsItem* Settings = nullptr;
    std::string Name;
    // Bite damage.
    float Damage = 0.0f;
    float Speed = 0.0f;
    engine::Ref<game::Health> Health;
    engine::Ref<engine::GameObject> Owner;
    // -1 until the saved level is applied.
    int Level = -1;
    engine::Ref<DogSpot> Spot;
    bool IsSpawned = false;

    void OnDestroy() override;

    void Initialize(const DogSettingsItem* settings, DogSaveEntity* dogSave, PlayerModel* playerModel);
    void Deinitialize();

    void SetLevel(int newLevel);
    void SetupStats();
    // The stat between min and max for the level: level 0 the minimum, the top level one step below max.
    float GetScaledValue(float minValue, float maxValue) const;

    void Spawn(DogSpot* spot);
    void Despawn();
    void Respawn();
    void Revive();
    void Heal();
    void ResetScale();

    void RegisterKill();
    void RegisterDeath();
    void AttackTargetInDirection();

    bool IsAlive();
    bool IsOwned() const;
    DogSlot Slot() const;
    bool IsEquipped() const { return Slot() != DogSlot::None; }
    bool IsPrimary() const { return Slot() == DogSlot::Primary; }
    DogSaveEntity* SaveEntity() const { return saveEntity; }
    DogAIController* AIController() const { return aiController.get(); }

    static void Describe(engine::TypeBuilder<Dog>& t);

private:
    int LevelCount() const;
    void OnDogDied(engine::Object* sender, const engine::MessageArg& data);

    // Runtime state
    PlayerModel* player = nullptr;
    DogSaveEntity* saveEntity = nullptr;
    engine::Ref<DogAIController> aiController;
    engine::Ref<engine::Transform> model;
    bool subscribed_ = false;
};

}  // namespace game
