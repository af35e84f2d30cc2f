// HackingResultPanel: shows a hack's reward with an offer to watch an ad, and reports the choice (close
// or watch the ad) through the caller's callback.
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/panels/AbstractPanel.h"

namespace game {

class HackingResultPanel : public AbstractPanel {
public:
    enum class Result { Close = 0, WatchAd = 1 };
    using CloseHandler = std::function<void(Result)>;

    engine::Ref<engine::Button> buttonClose;
    engine::Ref<engine::Button> buttonWatchAd;
    engine::Ref<engine::Text> textReward;
    engine::Ref<engine::Text> textAdsUnavailable;

    PanelType GetPanelType() const override { return PanelType::HackingResult; }
    void Awake() override;

    // The watch-ad button is shown exactly when an ad is available, the ads-unavailable text otherwise.
    void Show(int reward, bool isAdAvailable, CloseHandler onClose);

    static void Describe(engine::TypeBuilder<HackingResultPanel>& t);

private:
    void OnCloseClick() { Report(Result::Close); }
    void OnWatchAdClick() { Report(Result::WatchAd); }
    void Report(Result result) {
        if (onClose)
            onClose(result);
    }

    // Runtime state
    CloseHandler onClose;
};

}  // namespace game
