/*
 * Binds one row of the dog catalogue to its data keys. DogSettings holds these rows in a list and
 * finds them by the id that comes from the base.
 */
#include "game/core/settings/DogSettingsItem.h"

#include "engine/data/Field.h"

namespace game {

void DogSettingsItem::Describe(engine::TypeBuilder<DogSettingsItem>& t) {
    // Brings in the keys of the base, among them the id that GetItem compares.
    t.Base<SettingsItem>();
    // The strings are the names used in the data, so changing one cuts the member off from
    // existing data.
    engine::Field(t, "prefab", &DogSettingsItem::prefab);
    engine::Field(t, "name", &DogSettingsItem::name);
    engine::Field(t, "price", &DogSettingsItem::price);
    engine::Field(t, "revivePrice", &DogSettingsItem::revivePrice);
    engine::Field(t, "minHealth", &DogSettingsItem::minHealth);
    engine::Field(t, "maxHealth", &DogSettingsItem::maxHealth);
    engine::Field(t, "walkSpeed", &DogSettingsItem::walkSpeed);
    engine::Field(t, "runSpeed", &DogSettingsItem::runSpeed);
    engine::Field(t, "minScale", &DogSettingsItem::minScale);
    engine::Field(t, "maxScale", &DogSettingsItem::maxScale);
    engine::Field(t, "attackRange", &DogSettingsItem::attackRange);
    engine::Field(t, "minDamage", &DogSettingsItem::minDamage);
    engine::Field(t, "maxDamage", &DogSettingsItem::maxDamage);
}

}  // namespace game
