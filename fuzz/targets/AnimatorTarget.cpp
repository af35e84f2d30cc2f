// Animator controllers and their animation clips.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

void RunAnimatorController(const std::uint8_t* data, std::size_t size) {
    engine::Debug::SetConsoleEnabled(false);
    // Clips named by the controller are read from the shipped ones.
    engine::AnimatorController::LoadFromJson(std::string_view(reinterpret_cast<const char*>(data), size),
                                             "fuzz.controller.json", {}, ContentFolder() / "Animators");
}

void RunAnimationClip(const std::uint8_t* data, std::size_t size) {
    std::string error;
    if (!engine::AnimationClip::FromJson(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz",
                                         error) &&
        error.empty())
        Fail("a refused clip without a message");
}

}  // namespace fuzz
