#include "game/ai/dogs/AiDogsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ai/dogs/DogAIController.h"

namespace game {

void RegisterAiDogsTypes() {
    engine::TypeOf<DogAIController>();
}

}  // namespace game
