/*
 * Translates the plug-in's calls, which arrive as a method name and an argument list, into
 * IRewardListener calls. Argument 0 is the placement, and onError takes its error text from
 * argument 1. Other names, or a null listener, are ignored with an empty result.
 */
#include "game/core/startup/RewardAdsListener.h"

#include "game/core/sdk/Utils.h"

namespace game {

RewardAdsListener::RewardAdsListener(std::shared_ptr<IRewardListener> listener)
    : AndroidJavaProxy(Utils::RewardListenerClassName), listener_(std::move(listener)) {}

engine::JavaValue RewardAdsListener::Invoke(const std::string& method,
                                            const std::vector<engine::JavaValue>& args) {
    if (!listener_)
        return {};
    if (method == "onError") {
        listener_->onError(engine::JavaString(args, 0), engine::JavaString(args, 1));
    } else if (method == "onSuccess") {
        listener_->onSuccess(engine::JavaString(args, 0));
    } else if (method == "onLoaded") {
        listener_->onLoaded(engine::JavaString(args, 0));
    }
    return {};
}

}  // namespace game
