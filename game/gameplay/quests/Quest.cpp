/*
 * Plays a quest's objectives in order, passing the same shared data to each. Initialize must
 * accept a settings row before Activate does anything; the first activation also gathers and
 * prepares the objectives. Each change of the current objective is told to the owner first, and
 * then the quest reacts: a failure shuts it down, a finish moves it to the next objective or ends
 * it. The owner should ask IsFinished or IsFailed during that report, because shutting down makes
 * the objectives inactive again.
 */
#include "game/gameplay/quests/Quest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "game/gameplay/quests/ObjectiveData.h"

namespace game {

Quest::Quest() : objectiveData(std::make_shared<ObjectiveData>()) {}

// The copy is uninitialized and has gathered no objectives, so it needs its own Initialize before
// it can run.
Quest::Quest(const Quest& other)
    : engine::MonoBehaviour(other),
      questID(other.questID),
      objectiveData(std::make_shared<ObjectiveData>()) {}

void Quest::Describe(engine::TypeBuilder<Quest>& t) {
    engine::Field(t, "questID", &Quest::questID);
}

GameplayObjective* Quest::GetObjectiveAt(int index) const {
    // An empty quest asks for index -1 as its last objective and gets null; so does an index past
    // the end.
    if (index < 0 || index >= static_cast<int>(objectives.size()))
        return nullptr;
    return objectives[index].get();
}

bool Quest::IsFinished() {
    if (isFinished)
        return true;
    // The answer is latched here, which is why the method is not const. The last objective reads
    // Finished only until the quest deactivates it, so a first call after that would find nothing
    // to latch.
    GameplayObjective* current = CurrentObjective();
    if (current && current == LastObjective() &&
        current->CurrentState() == GameplayObjective::State::Finished)
        isFinished = true;
    return isFinished;
}

bool Quest::IsFailed() const {
    // Not latched: it turns false again as soon as the failed objective is deactivated.
    GameplayObjective* current = CurrentObjective();
    return current && current->CurrentState() == GameplayObjective::State::Failed;
}

void Quest::Initialize(const QuestSettingsItem* row, bool alreadyFinished) {
    if (!row || isInitialized || row->id != questID)
        return;
    // The row is copied, so the caller's pointer need not outlive this call.
    settings = *row;
    hasSettings = true;
    isInitialized = true;
    isFinished = alreadyFinished;
}

// The order in which the components are returned is the order the objectives run in.
void Quest::CollectObjectives() {
    objectives.clear();
    for (GameplayObjective* objective : GetComponentsInChildren<GameplayObjective>(true))
        objectives.emplace_back(objective);
    objectivesCollected = true;
    for (const auto& objective : objectives)
        if (objective)
            objective->Initialize();
}

void Quest::Activate(StateCallback stateCallback) {
    if (!isInitialized)
        return;
    if (isFinished) {
        engine::Debug::LogErrorFormat("Can not start the finished quest {0}", questID);
        return;
    }
    // Removes a vehicle still held from an earlier run before the new one starts.
    DestroyQuestObjects();
    if (!objectivesCollected)
        CollectObjectives();
    SetIsActive(true);
    ResetObjectives();
    GameplayObjective* first = GetObjectiveAt(0);
    if (!first) {
        engine::Debug::LogErrorFormat(
            "Missing objective at Index [{0}] Objectives QuestID [{1}] ObjectName [{2}]", 0, questID, name());
        return;
    }
    // Stored after the reset, so the new owner does not hear of it, but before the first
    // activation, which it does hear.
    stateChanged = std::move(stateCallback);
    first->Activate(objectiveData, StateCallback(this, &Quest::OnObjectiveStateChanged));
}

void Quest::OnObjectiveStateChanged() {
    engine::Ref<Quest> self(this);
    if (stateChanged.IsAlive())
        stateChanged();
    if (!self)
        return;
    // Read again after the report, since the owner may have stopped the quest. Its objective is
    // then inactive, and the switch does nothing.
    GameplayObjective* current = CurrentObjective();
    if (!current)
        return;
    switch (current->CurrentState()) {
        case GameplayObjective::State::Failed:
            Deactivate();
            break;
        case GameplayObjective::State::Finished:
            OnSuccess();
            break;
        default:
            break;
    }
}

void Quest::OnSuccess() {
    GameplayObjective* current = CurrentObjective();
    // The quest vehicle is left in the world when the quest succeeds.
    if (current == LastObjective()) {
        objectiveData->CleanVehicle(false);
        objectiveData->CleanNPC();
        Deactivate();
        return;
    }
    // Reports the inactive state while the index still points at this objective, which the switch
    // ignores. When the first of three finishes, the owner hears Finished, Inactive and then
    // Active of the second, with the index going from 0 to 1.
    current->Deactivate();
    ++objectiveIndex;
    if (GameplayObjective* next = CurrentObjective())
        next->Activate(objectiveData, StateCallback(this, &Quest::OnObjectiveStateChanged));
}

void Quest::Deactivate() {
    if (!objectivesCollected)
        return;
    for (const auto& objective : objectives)
        if (objective)
            objective->Deactivate();
    // Cleared after the loop, so the owner still hears the running objective become inactive.
    stateChanged = {};
    SetIsActive(false);
}

void Quest::ResetObjectives() {
    for (const auto& objective : objectives)
        if (objective)
            objective->ResetState();
    objectiveIndex = 0;
}

void Quest::SetIsActive(bool active) {
    gameObject()->SetActive(active);
}

void Quest::DestroyQuestObjects() {
    objectiveData->CleanVehicle(true);
    objectiveData->CleanNPC();
}

void Quest::CleanQuestData() {
    objectiveData->CleanVehicle(false);
    objectiveData->CleanNPC();
}

}  // namespace game
