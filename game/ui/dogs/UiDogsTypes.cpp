/*
 * Makes the dog shop's behaviour classes known to the engine's type lookup, one call per class,
 * with the results unused.
 */
#include "game/ui/dogs/UiDogsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/dogs/DogEquipButton.h"
#include "game/ui/dogs/DogEquipDialog.h"
#include "game/ui/dogs/DogShopButton.h"
#include "game/ui/dogs/DogShopPanel.h"

namespace game {

// Must run before data that names these classes is read.
void RegisterUiDogsTypes() {
    engine::TypeOf<DogShopPanel>();
    engine::TypeOf<DogEquipDialog>();
    engine::TypeOf<DogEquipButton>();
    engine::TypeOf<DogShopButton>();
}

}  // namespace game
