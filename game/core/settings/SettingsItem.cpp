/*
 * Binds the id and the disabled switch once for the row types that build on them.
 */
#include "game/core/settings/SettingsItem.h"

#include "engine/data/Field.h"

namespace game {

void SettingsItem::Describe(engine::TypeBuilder<SettingsItem>& t) {
    engine::Field(t, "id", &SettingsItem::id);
    engine::Field(t, "isDisabled", &SettingsItem::isDisabled);
}

}  // namespace game
