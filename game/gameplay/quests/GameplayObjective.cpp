/*
 * Moves an objective through its states and keeps its object, timer, marker and owner in step.
 * Changes of state go through SetState, which applies visibility and the timer, stores the state,
 * tells the owner and then lets the kind react. The owner may change or even destroy the objective
 * during that call, so the code checks both before it goes on. Update does its work only in the
 * active state: it moves the marker, refreshes the shared data's markers, runs the kind's step and
 * last checks the time limit.
 */
#include "game/gameplay/quests/GameplayObjective.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/services/ServiceLocator.h"
#include "game/gameplay/interaction/EffectsManager.h"
#include "game/gameplay/interaction/GameplayEffect.h"
#include "game/gameplay/quests/ObjectiveData.h"

namespace game {

void DataManagement::Describe(engine::TypeBuilder<DataManagement>& t) {
    engine::Field(t, "CleanVehicle", &DataManagement::CleanVehicle);
    engine::Field(t, "CleanNPC", &DataManagement::CleanNPC);
}

// TextChanged and the owner's callback are left out, so a copy does not report to the original's
// listeners. The custom effect still refers to the same template.
GameplayObjective::GameplayObjective(const GameplayObjective& other)
    : engine::MonoBehaviour(other),
      isVisbleOnMap(other.isVisbleOnMap),
      timeLimit(other.timeLimit),
      shortDescriptionID(other.shortDescriptionID),
      longDescriptionID(other.longDescriptionID),
      dialogHeaderTextID(other.dialogHeaderTextID),
      disableDefaultEffect(other.disableDefaultEffect),
      customEffect(other.customEffect),
      effectOffset(other.effectOffset),
      dataManagement(other.dataManagement) {}

void GameplayObjective::Describe(engine::TypeBuilder<GameplayObjective>& t) {
    engine::Field(t, "isVisbleOnMap", &GameplayObjective::isVisbleOnMap);
    engine::Field(t, "timeLimit", &GameplayObjective::timeLimit);
    engine::Field(t, "shortDescriptionID", &GameplayObjective::shortDescriptionID);
    engine::Field(t, "longDescriptionID", &GameplayObjective::longDescriptionID);
    engine::Field(t, "dialogHeaderTextID", &GameplayObjective::dialogHeaderTextID);
    engine::Field(t, "disableDefaultEffect", &GameplayObjective::disableDefaultEffect);
    engine::Field(t, "customEffect", &GameplayObjective::customEffect);
    engine::Field(t, "effectOffset", &GameplayObjective::effectOffset);
    engine::Field(t, "dataManagement", &GameplayObjective::dataManagement);
}

std::string GameplayObjective::GetText(int id) {
    return LocalizationManager::Instance().GetText(id);
}

// Going inactive first removes the marker and callback of an earlier run. OnInitialized comes
// after the player, effects manager and texts are set, so a kind can use them there.
void GameplayObjective::Initialize() {
    SetState(State::Inactive);
    OnReset();
    player = ServiceLocator::GetPlayerModel();
    effectManager = ServiceLocator::Get<EffectsManager>();
    shortDescription = GetText(shortDescriptionID);
    longDescription = GetText(longDescriptionID);
    shortDescriptionOrg = shortDescription;
    longDescriptionOrg = longDescription;
    OnInitialized();
    // Whatever OnInitialized did, the object ends hidden and the timer stopped.
    SetIsActive(false);
}

// Data and callback are stored before the state changes, so the owner hears of the activation
// itself and the hooks already see the shared data.
void GameplayObjective::Activate(std::shared_ptr<ObjectiveData> data_, StateCallback objectiveChanged) {
    data = std::move(data_);
    stateChanged = std::move(objectiveChanged);
    if (data) {
        if (dataManagement.CleanVehicle)
            data->CleanVehicle(false);
        if (dataManagement.CleanNPC)
            data->CleanNPC();
    }
    // The owner's callback inside SetState may destroy this objective, and OnActivated must not
    // run on a destroyed object. Only destruction is checked: the step still runs if the state has
    // moved on.
    engine::Ref<GameplayObjective> self(this);
    SetState(State::Active);
    if (self)
        OnActivated();
}

// OnDeactivated runs even if the objective was inactive already, so a kind's cleanup must bear
// repeated calls.
void GameplayObjective::Deactivate() {
    SetState(State::Inactive);
    OnDeactivated();
}

// Differs from Deactivate in the hook: OnReset runs here, OnDeactivated does not.
void GameplayObjective::ResetState() {
    SetState(State::Inactive);
    OnReset();
}

void GameplayObjective::SetState(State state) {
    // Applied before the equality check, so setting the same state again still corrects the
    // object's visibility and the timer.
    SetIsActive(state == State::Active);
    if (state == currentState)
        return;
    // Stored before the report, because the owner reads CurrentState to learn what happened. If it
    // answers Finished with Deactivate, the nested call stores Inactive and removes the marker;
    // back in the outer call Finished no longer matches, and it stops.
    currentState = state;
    engine::Ref<GameplayObjective> self(this);
    if (stateChanged.IsAlive())
        stateChanged();
    if (!self)
        return;
    OnStateChanged();
    // The owner may have moved the objective on while it heard of this change: the marker follows the
    // state it is in now.
    if (state != currentState)
        return;
    if (state == State::Active) {
        ActivateEffect();
    } else if (state == State::Inactive) {
        // Finished and Failed keep the marker and the callback; both go only when the owner makes
        // the objective inactive. Clearing the callback last lets the owner hear of that change
        // too.
        DeactivateEffect();
        stateChanged = {};
    }
}

void GameplayObjective::SetIsActive(bool active) {
    gameObject()->SetActive(active);
    if (active && timeLimit > 0.0f)
        timer.Run(timeLimit);
    else if (!active)
        timer.Stop();
}

float GameplayObjective::RemainingTime() const {
    // With a limit of 60 and a progress of 0.25 this gives 60 * 0.75 = 45 seconds.
    return timeLimit <= 0.0f ? 0.0f : timeLimit * (1.0f - timer.GetProgress());
}

// Changes only the shown text; the localized original stays available for formatting again.
// Listeners are called even if the text is the same.
void GameplayObjective::SetShortDescription(const std::string& text) {
    shortDescription = text;
    OndescriptionChanged();
}

void GameplayObjective::SetLongDescription(const std::string& text) {
    longDescription = text;
    OndescriptionChanged();
}

void GameplayObjective::OndescriptionChanged() {
    if (TextChanged)
        TextChanged();
}

void GameplayObjective::Update() {
    if (currentState != State::Active)
        return;
    if (effect)
        effect->transform()->SetPosition(EffectPosition());
    if (data) {
        data->UpdateVehicleArrowEffect(this);
        data->UpdateNPCMarkEffect(this);
    }
    // The kind's step may end in the destruction of this objective, after which the timer must not
    // be touched.
    engine::Ref<GameplayObjective> self(this);
    OnUpdate(engine::Time::deltaTime());
    if (!self)
        return;
    // A kind that ended in its own step has stopped the timer, so a finish in the last frame counts.
    if (timeLimit > 0.0f && timer.Done()) {
        // Stopped before the hook, so a kind that overrides OnTimeIsUp without ending the
        // objective is not called again every frame.
        timer.Stop();
        OnTimeIsUp();
    }
}

GameplayEffect* GameplayObjective::EffectTemplate() const {
    if (disableDefaultEffect)
        return customEffect.get();
    return effectManager ? effectManager->objectiveEffectPrefab.get() : nullptr;
}

// Does nothing while a marker is held, since taking a second one would lose the reference needed
// to deactivate the first.
void GameplayObjective::ActivateEffect() {
    GameplayEffect* prefab = EffectTemplate();
    if (!prefab || !effectManager || effect)
        return;
    effect = effectManager->GetEffect(prefab);
    if (effect)
        effect->Activate(EffectPosition());
}

void GameplayObjective::DeactivateEffect() {
    if (effect)
        effect->Deactivate();
    effect = nullptr;
}

}  // namespace game
