#include "game/gameplay/dogs/Dog.h"
#include "game/core/saves/SavedNumbers.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/ai/dogs/DogAIController.h"
#include "game/core/health/Health.h"
#include "game/core/saves/DogSaveEntity.h"
#include "game/core/services/MessageID.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/settings/DogSettings.h"
#include "game/core/settings/SettingsManager.h"
#include "game/gameplay/dogs/DogSpot.h"
#include "game/player/character/PlayerModel.h"

namespace game {

void Dog::Describe(engine::TypeBuilder<Dog>&) {}

void Dog::OnDestroy() {
    Deinitialize();
}

void Dog::Initialize(const DogSettingsItem* settings, DogSaveEntity* dogSave, PlayerModel* playerModel) {
    Settings = settings;
    saveEntity = dogSave;
    player = playerModel;
    Level = -1;
    Health = gameObject()->GetComponent<game::Health>();
    Owner = playerModel ? playerModel->GameObject() : nullptr;
    aiController = gameObject()->GetComponent<DogAIController>();
    engine::Animator* animator = gameObject()->GetComponentInChildren<engine::Animator>();
    model = animator ? animator->transform() : nullptr;

    Name = dogSave && !dogSave->name.empty() ? dogSave->name : (settings ? settings->Name() : std::string());
    if (aiController)
        aiController->Initialize();
    SetLevel(dogSave ? dogSave->level : 0);
    if (dogSave && dogSave->isDead && Health)
        Health->Kill(0);

    engine::Collider* own = gameObject()->GetComponent<engine::Collider>();
    engine::Collider* owners = Owner ? Owner->GetComponent<engine::Collider>() : nullptr;
    if (own && owners)
        engine::Physics::IgnoreCollision(own, owners);

    if (!subscribed_) {
        ServiceLocator::SubscibeMessage(MessageID::Dog::Died, this,
                                        Messages::Callback(this, &Dog::OnDogDied));
        subscribed_ = true;
    }
}

void Dog::Deinitialize() {
    if (!subscribed_)
        return;
    ServiceLocator::Messages().Unsubscribe(MessageID::Dog::Died, this,
                                           Messages::Callback(this, &Dog::OnDogDied));
    subscribed_ = false;
}

int Dog::LevelCount() const {
    const DogSettings* settings = SettingsManager::DogSettings();
    return settings ? settings->GetMaxLevel() : 0;
}

void Dog::SetLevel(int newLevel) {
    if (Level >= newLevel || Level >= LevelCount())
        return;
    Level = newLevel;
    SetupStats();
    Heal();
}

float Dog::GetScaledValue(float minValue, float maxValue) const {
    const int levels = LevelCount();
    if (levels <= 0)
        return minValue;
    return (maxValue - minValue) / static_cast<float>(levels) * static_cast<float>(Level) + minValue;
}

void Dog::SetupStats() {
    if (!Settings)
        return;
    Speed = Settings->WalkSpeed();
    const float maxHealth = GetScaledValue(Settings->MinHealth(), Settings->MaxHealth());
    if (Health)
        Health->maxHealth = maxHealth;
    Damage = GetScaledValue(Settings->MinDamage(), Settings->MaxDamage());
    const float scale = GetScaledValue(Settings->MinScale(), Settings->MaxScale());
    if (model)
        model->SetLocalScale(engine::Vector3(scale, scale, scale));
    engine::Debug::LogFormat("DogID [{0}] Level Set [{1}] Health [{2}] Damage [{3}] Scale [{4}]",
                             Settings->ID(), Level, maxHealth, Damage, scale);
}

void Dog::ResetScale() {
    if (model)
        model->SetLocalScale(engine::Vector3::one);
}

void Dog::Spawn(DogSpot* spot) {
    Spot = spot;
    if (spot)
        SetPosition(spot->Position());
    SetActive(true);
    if (aiController)
        aiController->Spawn(Position());
    IsSpawned = true;
}

void Dog::Despawn() {
    if (aiController)
        aiController->Despawn();
    SetActive(false);
    IsSpawned = false;
}

void Dog::Respawn() {
    SetActive(true);
    if (aiController)
        aiController->Respawn();
    Revive();
    Heal();
}

void Dog::Revive() {
    if (saveEntity) {
        saveEntity->isDead = false;
        saveEntity->Save(true);
    }
    if (Health)
        Health->ResetHealth(1.0f);
}

void Dog::Heal() {
    if (IsAlive())
        Health->ResetHealth(1.0f);
}

void Dog::RegisterKill() {
    const DogSettings* settings = SettingsManager::DogSettings();
    if (!saveEntity || !settings)
        return;
    saveEntity->experience = SaturatingAdd(saveEntity->experience, settings->ExpPerKill());
    const int newLevel = settings->GetLevel(saveEntity->experience);
    if (newLevel > Level) {
        SetLevel(newLevel);
        saveEntity->level = newLevel;
    }
    saveEntity->Save(true);
}

void Dog::RegisterDeath() {
    const DogSettings* settings = SettingsManager::DogSettings();
    if (!saveEntity || !settings)
        return;
    const float penalty =
        settings->DeathPenalty() * static_cast<float>(Level) * static_cast<float>(saveEntity->experience);
    saveEntity->experience -= static_cast<int>(std::trunc(penalty));
    saveEntity->isDead = true;
    saveEntity->Save(true);
}

void Dog::AttackTargetInDirection() {
    if (aiController)
        aiController->AttackTargetsInDirection();
}

bool Dog::IsAlive() {
    return Health && !Health->Dead();
}

bool Dog::IsOwned() const {
    return saveEntity && saveEntity->isOwned;
}

DogSlot Dog::Slot() const {
    return saveEntity ? static_cast<DogSlot>(saveEntity->slot) : DogSlot::None;
}

void Dog::OnDogDied(engine::Object*, const engine::MessageArg& data) {
    if (const auto* ref = std::get_if<engine::Ref<engine::Object>>(&data); ref && ref->get() == this)
        RegisterDeath();
}

}  // namespace game
