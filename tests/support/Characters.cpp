#include "tests/support/Characters.h"

#include "engine/anim/AnimatorController.h"
#include "engine/data/ContentLibrary.h"
#include "engine/data/ContentRoot.h"
#include "engine/data/Resources.h"
#include "game/GameTypes.h"

namespace test_support {
namespace {

engine::GameObject* Load(const char* name) {
    game::RegisterTypes();
    engine::ContentLibrary* library = engine::ContentLibrary::Current();
    return library ? library->LoadTemplate(name) : nullptr;
}

}  // namespace

std::vector<engine::GameObject*> Characters::PlayerCharacters() {
    return {Load("Characters/Hero"), Load("Characters/Heroine")};
}

engine::GameObject* Characters::Pedestrian() {
    return Load("Characters/Pedestrian");
}

std::shared_ptr<const engine::AnimatorController> Characters::HumanController() {
    return engine::AnimatorController::LoadResource(engine::ContentRoot(), "Animators/Human");
}

}  // namespace test_support
