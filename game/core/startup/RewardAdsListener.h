// RewardAdsListener: a proxy of the plug-in's rewarded-video listener that forwards to an IRewardListener.
// The game registers RewaredAdControl's own proxy instead and never creates this one.
#pragma once

#include <memory>
#include <string>

#include "engine/java/JavaBridge.h"

namespace game {

class IRewardListener {
public:
    virtual ~IRewardListener() = default;
    virtual void onError(const std::string& placement, const std::string& error) = 0;
    virtual void onSuccess(const std::string& placement) = 0;
    virtual void onLoaded(const std::string& placement) = 0;
};

class RewardAdsListener : public engine::AndroidJavaProxy {
public:
    explicit RewardAdsListener(std::shared_ptr<IRewardListener> listener);
    engine::JavaValue Invoke(const std::string& method, const std::vector<engine::JavaValue>& args) override;

private:
    std::shared_ptr<IRewardListener> listener_;
};

}  // namespace game
