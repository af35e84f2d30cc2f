// One dog kind of the dog settings: its template, price and the ranges its stats grow over with its level.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/core/settings/SettingsItem.h"
#include "game/gameplay/dogs/Dog.h"

namespace game {

struct DogSettingsItem : SettingsItem {
    engine::Ref<Dog> prefab;  // the dog kind's template
    std::string name = "Dog";
    int price = 0;
    int revivePrice = 0;
    float minHealth = 100.0f;
    float maxHealth = 1000.0f;
    float walkSpeed = 2.0f;
    float runSpeed = 6.0f;
    float minScale = 0.6f;
    float maxScale = 1.2f;
    float attackRange = 1.0f;
    float minDamage = 50.0f;
    float maxDamage = 100.0f;

    Dog* Prefab() const { return prefab.get(); }
    const std::string& Name() const { return name; }
    int Price() const { return price; }
    int RevivePrice() const { return revivePrice; }
    float MinHealth() const { return minHealth; }
    float MaxHealth() const { return maxHealth; }
    float WalkSpeed() const { return walkSpeed; }
    float RunSpeed() const { return runSpeed; }
    float MinScale() const { return minScale; }
    float MaxScale() const { return maxScale; }
    float AttackRange() const { return attackRange; }
    float MinDamage() const { return minDamage; }
    float MaxDamage() const { return maxDamage; }

    static void Describe(engine::TypeBuilder<DogSettingsItem>& t);
};

}  // namespace game
