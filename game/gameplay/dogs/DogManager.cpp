/*
 * Turns the dog records of the player save into live dogs and keeps them in step with the player.
 * Awake builds the roster and subscribes to the player's messages, Start places the dogs, and
 * Update carries out the delayed despawn and passes on the attack input. Buy and Equip change the
 * saved records and leave the roster as it is. Without a player save or dog settings Awake stops
 * before it builds a roster or subscribes.
 */
#include "game/gameplay/dogs/DogManager.h"
#include "game/core/saves/SavedNumbers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "game/core/input/InputUtils.h"
#include "game/core/saves/DogSaveEntity.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/MessageID.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/settings/DogSettings.h"
#include "game/core/settings/SettingsManager.h"
#include "game/gameplay/dogs/Dog.h"
#include "game/gameplay/dogs/DogSpot.h"

namespace game {

void DogManager::Describe(engine::TypeBuilder<DogManager>& t) {
    engine::Field(t, "disableDogSpawn", &DogManager::disableDogSpawn);
}

void DogManager::Awake() {
    despawnTimer.Stop();
    player = ServiceLocator::GetPlayerModel();
    if (SaveEntities* saves = ServiceLocator::Get<SaveEntities>())
        playerSave = saves->PlayerSave();
    dogSettings = SettingsManager::DogSettings();
    spots.clear();
    for (DogSpot* spot : gameObject()->GetComponentsInChildren<DogSpot>(true))
        spots.emplace_back(spot);
    if (!playerSave || !dogSettings)
        return;

    // A default dog not yet owned marks a first start. It is given, put in the primary slot and
    // saved before the records are read below, so the loop already sees it as equipped.
    DogSaveEntity* byDefault = RecordOf(dogSettings->DefaultDogID());
    if (byDefault && !byDefault->isOwned) {
        byDefault->isOwned = true;
        byDefault->slot = static_cast<int>(DogSlot::Primary);
        playerSave->Save(true);
    }
    if (!disableDogSpawn) {
        for (const auto& record : playerSave->dogs) {
            if (record && record->slot != static_cast<int>(DogSlot::None))
                if (Dog* dog = CreateDog(record.get()))
                    dogs.emplace_back(dog);
        }
        // No dog could be made, because no record has a slot or the templates are missing. The
        // default dog is then put in the primary slot and tried once more.
        if (dogs.empty() && byDefault) {
            byDefault->slot = static_cast<int>(DogSlot::Primary);
            Save(byDefault);
            if (Dog* dog = CreateDog(byDefault))
                dogs.emplace_back(dog);
        }
    }
    ServiceLocator::SubscibeMessage(MessageID::Player::Respawned, this,
                                    Messages::Callback(this, &DogManager::OnRespawned));
    ServiceLocator::SubscibeMessage(MessageID::Player::VehicleEnter, this,
                                    Messages::Callback(this, &DogManager::OnVehicleEnter));
    ServiceLocator::SubscibeMessage(MessageID::Player::VehicleLeave, this,
                                    Messages::Callback(this, &DogManager::OnVehicleLeave));
}

void DogManager::Start() {
    if (!disableDogSpawn)
        SpawnDogs();
}

void DogManager::OnDestroy() {
    ServiceLocator::Messages().Unsubscribe(MessageID::Player::Respawned, this,
                                           Messages::Callback(this, &DogManager::OnRespawned));
    ServiceLocator::Messages().Unsubscribe(MessageID::Player::VehicleEnter, this,
                                           Messages::Callback(this, &DogManager::OnVehicleEnter));
    ServiceLocator::Messages().Unsubscribe(MessageID::Player::VehicleLeave, this,
                                           Messages::Callback(this, &DogManager::OnVehicleLeave));
}

void DogManager::Update() {
    if (despawnTimer.Done()) {
        despawnTimer.Stop();
        for (const auto& dog : dogs)
            if (dog && dog->IsSpawned)
                dog->Despawn();
    }
    if (InputUtils::DogAttack.IsDown())
        for (const auto& dog : dogs)
            if (dog)
                dog->AttackTargetInDirection();
}

DogSaveEntity* DogManager::RecordOf(const std::string& id) const {
    if (!playerSave)
        return nullptr;
    for (const auto& record : playerSave->dogs)
        if (record && record->SettingsID() == id)
            return record.get();
    return nullptr;
}

// Dog and record are matched by the settings id. A null dog, or one not yet given its settings,
// has no record, which is what makes Buy, Equip and Revive refuse it.
DogSaveEntity* DogManager::RecordOf(Dog* dog) const {
    return dog && dog->Settings ? RecordOf(dog->Settings->ID()) : nullptr;
}

// The record must not be null. An id without settings or prefab is logged and gives null, and the
// callers leave such a dog out of their lists.
Dog* DogManager::CreateDog(DogSaveEntity* record) {
    const DogSettingsItem* kind = dogSettings ? dogSettings->GetItem(record->SettingsID()) : nullptr;
    if (!kind || !kind->Prefab()) {
        engine::Debug::LogErrorFormat("Dog '{0}' of the player save has no template in the dog settings.",
                                      record->SettingsID());
        return nullptr;
    }
    engine::GameObject* o = engine::Instantiate(kind->Prefab()->gameObject());
    Dog* dog = o ? o->GetComponent<Dog>() : nullptr;
    if (!dog)
        return nullptr;
    dog->Initialize(kind, record, player);
    o->SetActive(false);
    if (dog->IsPrimary() && !dog->IsAlive())
        dog->Revive();
    return dog;
}

// Unlike the roster, this takes unequipped and unowned records too. It appends without clearing,
// so a second call with the same list adds a second set of dogs.
void DogManager::LodAllDogs(std::vector<engine::Ref<Dog>>& list) {
    if (!playerSave)
        return;
    for (const auto& record : playerSave->dogs)
        if (record)
            if (Dog* dog = CreateDog(record.get()))
                list.emplace_back(dog);
}

DogSpot* DogManager::SpotFor(DogSlot slot) const {
    for (const auto& spot : spots)
        if (spot && spot->Slot() == slot)
            return spot.get();
    // With no spot for the slot the first spot serves instead; null comes back when there are no
    // spots at all.
    return spots.empty() ? nullptr : spots.front().get();
}

void DogManager::SpawnDogs() {
    for (const auto& ref : dogs) {
        Dog* dog = ref.get();
        if (!dog || dog->IsSpawned)
            continue;
        // A dead dog outside the primary slot stays away until it is revived, while the primary
        // one is brought back here at no cost.
        if (!dog->IsAlive()) {
            if (!dog->IsPrimary())
                continue;
            dog->Revive();
        }
        dog->Spawn(SpotFor(dog->Slot()));
    }
}

void DogManager::Save(DogSaveEntity* record) {
    if (record)
        record->Save(true);
}

// Nothing changes unless the score covers the price: at a price of 300, a score of 299 returns
// false and a score of 500 leaves 200. The dog becomes owned but is not equipped.
bool DogManager::Buy(Dog* dog) {
    DogSaveEntity* record = RecordOf(dog);
    if (!record || !playerSave || playerSave->score < dog->Settings->Price())
        return false;
    playerSave->score = SaturatingSubtract(playerSave->score, dog->Settings->Price());
    record->isOwned = true;
    Save(record);
    playerSave->Save(true);
    return true;
}

void DogManager::Equip(Dog* dog, DogSlot slot) {
    DogSaveEntity* record = RecordOf(dog);
    if (!record)
        return;
    if (slot != DogSlot::None) {
        // Keeps a slot to one dog: with dog A in slot 1, equipping dog B there first sets A's slot
        // to 0. playerSave needs no check, since a record can only come from it.
        for (const auto& other : playerSave->dogs) {
            if (other && other->slot == static_cast<int>(slot)) {
                other->slot = static_cast<int>(DogSlot::None);
                Save(other.get());
            }
        }
    }
    record->slot = static_cast<int>(slot);
    Save(record);
}

bool DogManager::Revive(Dog* dog) {
    DogSaveEntity* record = RecordOf(dog);
    if (!record || !playerSave || playerSave->score < dog->Settings->RevivePrice())
        return false;
    playerSave->score = SaturatingSubtract(playerSave->score, dog->Settings->RevivePrice());
    Save(record);
    playerSave->Save(true);
    dog->Revive();
    return true;
}

void DogManager::OnVehicleEnter(engine::Object*, const engine::MessageArg&) {
    despawnTimer.Run(VEHICLE_ENTER_DESPAWN_AFTER);
}

// Leaving within the 4 seconds cancels the pending despawn, and SpawnDogs skips the dogs that are
// still out.
void DogManager::OnVehicleLeave(engine::Object*, const engine::MessageArg&) {
    despawnTimer.Stop();
    SpawnDogs();
}

void DogManager::OnRespawned(engine::Object*, const engine::MessageArg&) {
    for (const auto& dog : dogs)
        if (dog && (dog->IsAlive() || dog->IsPrimary()))
            dog->Respawn();
}

}  // namespace game
