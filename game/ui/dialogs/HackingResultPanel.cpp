/*
 * Connects the hack result dialog's buttons and texts to the callback given to Show. Awake adds
 * the click listeners and hides the ads text; Show then stores the callback and refreshes the
 * texts, so a click before the first Show reports nothing. A click neither hides the panel nor
 * drops the callback, so a second click reports again.
 */
#include "game/ui/dialogs/HackingResultPanel.h"

#include "engine/core/Format.h"
#include "engine/data/Field.h"

namespace game {

void HackingResultPanel::Awake() {
    AbstractPanel::Awake();
    if (buttonClose)
        buttonClose->onClick.AddListener(this, &HackingResultPanel::OnCloseClick);
    if (buttonWatchAd)
        buttonWatchAd->onClick.AddListener(this, &HackingResultPanel::OnWatchAdClick);
    // Hidden until Show knows whether an ad is available.
    if (textAdsUnavailable)
        textAdsUnavailable->gameObject()->SetActive(false);
}

void HackingResultPanel::Show(int reward, bool isAdAvailable, CloseHandler onClose_) {
    onClose = std::move(onClose_);
    if (textReward)
        textReward->SetText(engine::Format("${0}", reward));
    if (buttonWatchAd)
        buttonWatchAd->gameObject()->SetActive(isAdAvailable);
    if (textAdsUnavailable)
        textAdsUnavailable->gameObject()->SetActive(!isAdAvailable);
}

void HackingResultPanel::Describe(engine::TypeBuilder<HackingResultPanel>& t) {
    t.Base<AbstractPanel>();
    engine::Field(t, "buttonClose", &HackingResultPanel::buttonClose);
    engine::Field(t, "buttonWatchAd", &HackingResultPanel::buttonWatchAd);
    engine::Field(t, "textReward", &HackingResultPanel::textReward);
    engine::Field(t, "textAdsUnavailable", &HackingResultPanel::textAdsUnavailable);
}

}  // namespace game
