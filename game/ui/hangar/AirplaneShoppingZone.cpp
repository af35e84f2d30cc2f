/*
 * Opens the selection screen on interaction and raises a marker by distance; the two work
 * independently. OnInteract keeps the shown panel in dialog and subscribes to its Close event, and
 * OnDialogClose undoes both, so dialog is set just while a subscription is held. OnUpdate does the
 * same for the marker through effect, which is non-null while the marker stands.
 */
#include "game/ui/hangar/AirplaneShoppingZone.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/panels/Pauser.h"
#include "game/core/services/ServiceLocator.h"
#include "game/gameplay/interaction/EffectsManager.h"
#include "game/gameplay/interaction/GameplayEffect.h"
#include "game/player/character/PlayerModel.h"
#include "game/ui/hangar/AirplaneSelectionPanel.h"

namespace game {

void AirplaneShoppingZone::Describe(engine::TypeBuilder<AirplaneShoppingZone>& t) {
    t.Base<InteractiveObject>();
    engine::Field(t, "effectPrefab", &AirplaneShoppingZone::effectPrefab);
    engine::Field(t, "effectDistance", &AirplaneShoppingZone::effectDistance);
}

void AirplaneShoppingZone::OnInitialized() {
    pauser = ServiceLocator::Get<Pauser>();
    player = ServiceLocator::GetPlayerModel();
    effectsManager = ServiceLocator::Get<EffectsManager>();
    panelsManager = ServiceLocator::Get<PanelsManager>();
}

void AirplaneShoppingZone::OnDestroy() {
    // The panel's Close event holds a callback into this zone, so it must be removed before the
    // zone goes away.
    if (dialog)
        dialog->Close.Remove(this, &AirplaneShoppingZone::OnDialogClose);
    InteractiveObject::OnDestroy();
}

void AirplaneShoppingZone::OnInteract() {
    // Open means shown: another screen (the death screen, a vehicle's panel) may have replaced it without
    // its back button.
    if (dialog && !dialog->isActiveAndEnabled()) {
        // The old subscription goes first: the screen was hidden without Close firing, and a later
        // Add on the same panel would come on top of it.
        dialog->Close.Remove(this, &AirplaneShoppingZone::OnDialogClose);
        dialog = nullptr;
    }
    // A second press while the screen is shown ends here, so it is neither opened nor subscribed
    // to twice.
    if (dialog || !panelsManager)
        return;
    // A null or differently typed result leaves dialog null, and the next interaction simply tries
    // again.
    dialog = dynamic_cast<AirplaneSelectionPanel*>(panelsManager->ShowPanel(PanelType::AirplaneSelection));
    if (dialog)
        dialog->Close.Add(this, &AirplaneShoppingZone::OnDialogClose);
}

void AirplaneShoppingZone::OnDialogClose() {
    if (panelsManager) {
        const AbstractPanel* previous = panelsManager->PreviousPanel();
        // With no previous panel the plain game HUD is shown.
        panelsManager->ShowPanel(previous ? previous->GetPanelType() : PanelType::Game);
    }
    if (dialog)
        dialog->Close.Remove(this, &AirplaneShoppingZone::OnDialogClose);
    dialog = nullptr;
}

// The test is strict, so with a distance of 100 the marker stays at exactly 100 and goes at 100.1.
// Without a player it is left as it was.
void AirplaneShoppingZone::OnUpdate() {
    const engine::Transform* target = player ? player->Transform() : nullptr;
    if (!target)
        return;
    if (engine::Vector3::Distance(transform()->position(), target->position()) > effectDistance) {
        HideEffect();
        return;
    }
    // One marker is taken per approach and placed once; if none could be had, the next update asks
    // again.
    if (effect || !effectsManager || !effectPrefab)
        return;
    effect = effectsManager->GetEffect(effectPrefab.get());
    if (effect)
        effect->Activate(transform()->position());
}

void AirplaneShoppingZone::HideEffect() {
    if (!effect)
        return;
    effect->Deactivate();
    effect = nullptr;
}

}  // namespace game
