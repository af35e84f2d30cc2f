/*
 * Registers the components and assets of the core settings in one call, which has to come before
 * data naming them is read.
 */
#include "game/core/settings/CoreSettingsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/settings/AudioClipsScriptableObject.h"
#include "game/core/settings/ConfigContainer.h"
#include "game/core/settings/DogSettings.h"
#include "game/core/settings/GameConfigScriptableObject.h"
#include "game/core/settings/GameSettings.h"
#include "game/core/settings/PrefabsContainer.h"
#include "game/core/settings/QualitySchemeManager.h"
#include "game/core/settings/QualitySchemes.h"
#include "game/core/settings/QuestSettings.h"

namespace game {

// Asking for a type with TypeOf is what registers it; SettingsManager does the same just before it
// loads an asset. A new type that data names needs its own line.
void RegisterCoreSettingsTypes() {
    engine::TypeOf<ConfigContainer>();
    engine::TypeOf<GameConfigScriptableObject>();
    engine::TypeOf<GameSettings>();
    engine::TypeOf<QuestSettings>();
    engine::TypeOf<DogSettings>();
    engine::TypeOf<QualitySchemeManager>();
    engine::TypeOf<QualitySchemes>();
    engine::TypeOf<PrefabsContainer>();
    engine::TypeOf<AudioClipsScriptableObject>();
}

}  // namespace game
