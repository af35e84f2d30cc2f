#include "game/core/startup/ConstantSdk.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneSystem.h"

namespace game {

namespace {
// The run's facade lives in the persistent scene, next to the other whole-run state.
struct ConstantSdkState : engine::SceneSystem {
    std::shared_ptr<SDKControl> sdkControl;
};
}  // namespace

std::shared_ptr<SDKControl>& ConstantSdk::sdkControl() {
    if (engine::Runtime* runtime = engine::Runtime::Current())
        return runtime->persistentScene().System<ConstantSdkState>().sdkControl;
    static std::shared_ptr<SDKControl> withoutRuntime;
    return withoutRuntime;
}

}  // namespace game
