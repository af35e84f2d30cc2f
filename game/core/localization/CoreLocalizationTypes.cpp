/*
 * Calls TypeOf for both text components only for its registering effect, so the results are
 * dropped.
 */
#include "game/core/localization/CoreLocalizationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/localization/LocalizedText.h"
#include "game/core/localization/LocalizedTextNGUI.h"

namespace game {

void RegisterCoreLocalizationTypes() {
    engine::TypeOf<LocalizedText>();
    engine::TypeOf<LocalizedTextNGUI>();
}

}  // namespace game
