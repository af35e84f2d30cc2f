/*
 * Binds the three catalogue references to their data keys; each vehicle catalogue has its own key,
 * so they are set separately.
 */
#include "game/core/settings/PrefabsContainer.h"

#include "engine/data/Field.h"

namespace game {

void PrefabsContainer::Describe(engine::TypeBuilder<PrefabsContainer>& t) {
    engine::Field(t, "gunPrefabs", &PrefabsContainer::gunPrefabs);
    engine::Field(t, "vehiclePrefabs", &PrefabsContainer::vehiclePrefabs);
    engine::Field(t, "vehiclePrefabs2", &PrefabsContainer::vehiclePrefabs2);
}

}  // namespace game
