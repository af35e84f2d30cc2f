// GameplayObjective: the base of every objective kind. It owns the objective's state machine (inactive,
// active, finished, failed), an optional time limit, the localized short (HUD) and long (dialog) texts,
// the marker effect that floats at its navigation position, and its place on the map. The kinds only
// decide when to finish or fail, through the virtual steps; each change of state is reported to the one
// owner callback (the quest, or the police jobs) after it is stored and before the kind's own reaction.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/core/services/Delegate.h"
#include "game/core/services/DurationTimer.h"
#include "game/gameplay/quests/DataManagement.h"
#include "game/ui/map/INavigationItem.h"

namespace game {

class EffectsManager;
class GameplayEffect;
class ObjectiveData;
class PlayerModel;

class GameplayObjective : public engine::MonoBehaviour, public INavigationItem {
public:
    enum class State { Inactive = 0, Active = 1, Finished = 2, Failed = 3 };
    using StateCallback = Delegate<>;

    // One callback (assigned, not added), invoked whenever the short or long text is set.
    std::function<void()> TextChanged;
    bool isVisbleOnMap = true;
    // Seconds; 0 or less means no time limit.
    float timeLimit = 0.0f;
    int shortDescriptionID = 0;
    int longDescriptionID = 0;
    // 0: the notification dialog's header is the quest giver's name.
    int dialogHeaderTextID = 0;
    // Uses customEffect (none: no marker) instead of the default objective marker.
    bool disableDefaultEffect = false;
    engine::Ref<GameplayEffect> customEffect;
    engine::Vector3 effectOffset;
    DataManagement dataManagement;

    GameplayObjective() = default;
    // A copy takes the editor-set fields; its runtime state starts afresh.
    GameplayObjective(const GameplayObjective& other);

    void Update() override;

    // Where the map and the marker put the objective.
    engine::Vector3 Position() const override { return GetNavigationPosition(); }
    bool ShowOnMap() const override { return isVisbleOnMap; }

    // Prepares the objective (inactive, texts localized, object hidden); the owner calls it before the
    // first activation.
    void Initialize();
    // Stores the data and the owner's callback, applies the data-management flags, sets Active, then
    // runs the kind's activation step.
    void Activate(std::shared_ptr<ObjectiveData> data, StateCallback objectiveChanged);
    void Deactivate();
    void ResetState();
    void SetState(State state);
    void Finish() { SetState(State::Finished); }
    void Fail() { SetState(State::Failed); }
    // Shows or hides the objective object and starts or stops the time limit.
    void SetIsActive(bool active);
    static std::string GetText(int id);

    State CurrentState() const { return currentState; }
    bool IsActive() const { return currentState == State::Active; }
    // The objective object's own world position.
    engine::Vector3 ObjectPosition() const { return transform()->position(); }
    // 0 without a time limit; else the limit times the part of the timer still to run (all of it while
    // the timer is stopped).
    float RemainingTime() const;
    int HeaderTextID() const { return dialogHeaderTextID; }
    std::string ShortDecription() const { return GetShortDescription(); }
    std::string LongDescription() const { return GetLongDescription(); }
    void SetShortDescription(const std::string& text);
    void SetLongDescription(const std::string& text);
    void OndescriptionChanged();

    PlayerModel* Player() const { return player; }
    EffectsManager* EffectManager() const { return effectManager.get(); }
    ObjectiveData* Data() const { return data.get(); }
    GameplayEffect* Effect() const { return effect.get(); }

    static void Describe(engine::TypeBuilder<GameplayObjective>& t);

protected:
    virtual void OnInitialized() {}
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    virtual void OnReset() {}
    virtual void OnStateChanged() {}
    virtual void OnUpdate(float deltaTime) { (void)deltaTime; }
    virtual engine::Vector3 GetNavigationPosition() const { return ObjectPosition(); }
    virtual std::string GetShortDescription() const { return shortDescription; }
    virtual std::string GetLongDescription() const { return longDescription; }
    virtual void OnTimeIsUp() { SetState(State::Failed); }

    // The texts as localized at initialization (format strings for the kinds that count).
    std::string shortDescriptionOrg;
    std::string longDescriptionOrg;

private:
    GameplayEffect* EffectTemplate() const;
    engine::Vector3 EffectPosition() const { return GetNavigationPosition() + effectOffset; }
    void ActivateEffect();
    void DeactivateEffect();

    // Runtime state
    PlayerModel* player = nullptr;
    engine::Ref<EffectsManager> effectManager;
    std::shared_ptr<ObjectiveData> data;
    State currentState = State::Inactive;
    StateCallback stateChanged;
    DurationTimer timer{false};
    std::string shortDescription;
    std::string longDescription;
    engine::Ref<GameplayEffect> effect;
};

}  // namespace game
